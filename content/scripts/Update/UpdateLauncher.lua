-- The updater phase. It asks the server which app version it offers, brings the
-- content up to date with the pack the server offers (Update/ContentUpdate), records
-- the content version it leaves installed, and then reports the server configuration
-- to the compiled side. While the server cannot be reached, or says it is being
-- updated, the server-down notice counts down to the next try, and its button tries
-- at once.
local json = require("rapidjson")
local ContentUpdate = require("Update/ContentUpdate")

local UpdateLauncher = {}

local appConfig = {}
local finished = nil
local reported = false
local answered = false
local asking = false
-- The content update: started once the server has answered, over once it calls back.
local contentUpdating = false
local contentUpdated = false
local offeredAppVersion = nil
-- The server-down notice while it shows: { object, view, content, seconds, left }.
local notice = nil
local noticeLoading = false

local VERSION_FILE = "resource.json"
local DEFAULT_SERVER = "http://127.0.0.1:18080"
local SERVER_INFO_PATH = "/RegionService/getServerInfo"
-- Seconds between two tries while the server cannot be reached.
local RETRY_SECONDS = 5

local function server()
  return appConfig.server or DEFAULT_SERVER
end

--- The base address of the content pack on offer.
local function contentServer()
  return appConfig.content_server or (server() .. "/content")
end

local function serverConfig()
  return {
    server = server(),
    resource_version = appConfig.resource_version,
    app_version = offeredAppVersion,
  }
end

local function find(object, path)
  local found = object:GetTransform():Find(path)
  return found and found:GetSceneObject()
end

--- The notice's countdown line: the seconds to the next try, in the layout's own
--- (localised) wording.
local function showSeconds()
  notice.view._sec = math.max(0, math.ceil(notice.left))
  notice.seconds:SetText((notice.format:gsub("{0}", tostring(notice.view._sec))))
end

local function showMessage(updating)
  notice.view._contentText:GetSceneObject():SetActive(not updating)
  notice.updating:SetActive(updating)
end

local askServerInfo

--- Shows (or keeps) the notice, counting down to the next try; `updating`: the server
--- says it is being updated, else it cannot be reached.
local function showNotice(updating)
  if notice then
    showMessage(updating)
    notice.left = RETRY_SECONDS
    return showSeconds()
  end
  if noticeLoading then return end
  noticeLoading = true
  Native.ConfigResourceLoader.Instance():LoadServerDownResource(function(layout)
    noticeLoading = false
    if not layout or answered then return end
    local object = layout:Instantiate(nil)
    local view = object:GetComponentOfType("UIServerdownView")
    view._contentText = find(object, "Window/Body/Content"):GetComponentOfType("UiText")
    view._btnClose = find(object, "Window/Body/TryButton"):GetComponentOfType("Button")
    local seconds = find(object, "Window/Body/Seconds"):GetComponentOfType("UiText")
    notice = { object = object, view = view, updating = find(object, "Window/Body/Updating"), seconds = seconds,
      format = seconds:Text(), left = RETRY_SECONDS }
    Native.add(view._btnClose, "onClick", function()
      if notice then notice.left = 0 end
    end)
    showMessage(updating)
    showSeconds()
  end)
end

local function closeNotice()
  if notice then notice.object:DestroyLater() end
  notice = nil
end

--- Asks once; an answer goes on, no answer (or an update under way) shows the notice.
askServerInfo = function()
  asking = true
  Native.LibHttpUtil.Create():Post(server() .. SERVER_INFO_PATH, "{}", nil,
    function(answer)
      asking = false
      local ok, info = pcall(json.decode, answer or "")
      if ok and type(info) == "table" and info.IsUpdating == true then return showNotice(true) end
      if ok and type(info) == "table" and type(info.version) == "string" then offeredAppVersion = info.version end
      answered = true
      closeNotice()
    end,
    function(code)
      asking = false
      -- A server that answered with a refusal is up: it offers nothing, start-up goes on.
      if code > 0 then
        answered = true
        return closeNotice()
      end
      showNotice(false)
    end,
    Native.PostRetryType.NoExtraRetry)
end

local function recordInstalledVersion()
  if not appConfig.resource_version then return end
  local text = json.encode({ resource_version = appConfig.resource_version })
  Native.LuaFile.WriteContent(DataPath .. "/" .. VERSION_FILE, text)
end

function UpdateLauncher.DoStart(appConfigText)
  local ok, decoded = pcall(json.decode, appConfigText or "")
  appConfig = (ok and type(decoded) == "table") and decoded or {}
  reported, answered, asking, offeredAppVersion = false, false, false, nil
  contentUpdating, contentUpdated = false, false
  askServerInfo()
end

function UpdateLauncher.SetFinishedCallback(callback)
  finished = callback
end

--- The notice's countdown; at zero the server is asked again.
local function countDown(deltaTime)
  if not notice or asking then return end
  notice.left = notice.left - (deltaTime or 0)
  if notice.left > 0 then return showSeconds() end
  notice.left = RETRY_SECONDS
  showSeconds()
  askServerInfo()
end

function UpdateLauncher.DoUpdate(deltaTime)
  if reported or not finished then return end
  if not answered then return countDown(deltaTime) end
  if not contentUpdating then
    contentUpdating = true
    return ContentUpdate.Run(contentServer(), function() contentUpdated = true end)
  end
  if not contentUpdated then return ContentUpdate.Update(deltaTime) end
  reported = true
  recordInstalledVersion()
  finished(json.encode(serverConfig()))
end

function UpdateLauncher.DoLateUpdate() end

function UpdateLauncher.DoDestroy()
  finished = nil
  closeNotice()
end

return UpdateLauncher
