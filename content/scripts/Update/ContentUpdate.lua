-- The content update of the updater phase: fetch the catalogue the game server offers,
-- find what changed, ask before a large download, download with the launch screen's
-- bar showing how far it got, and go on to the game whatever came of it. A download
-- that fails leaves the content in hand to run; the compiled side checks every file
-- against its digest before anything uses it.
local json = require("rapidjson")

local ContentUpdate = {}

-- Above this many bytes the player is asked first (a phone may be on mobile data).
ContentUpdate.askAboveBytes = 20 * 1024 * 1024
-- Seconds the outcome stays on the bar before the game goes on.
ContentUpdate.showOutcomeSeconds = 1.5

-- What the last run found, for the record: the save points in order ({point, text}),
-- the addresses it downloaded, the bytes, and how it ended: "none" (nothing new),
-- "installed", "failed", "declined" or "unchecked" (the check itself failed).
ContentUpdate.savePoints = {}
ContentUpdate.keys = {}
ContentUpdate.bytes = 0
ContentUpdate.outcome = nil
-- The shares of the download the bar showed, in order.
ContentUpdate.shown = {}

local State = nil -- set in Run: { done, catalogue, files, view, holdLeft }

local function text(key, ...)
  local line = Native.LurvikTools.Instance():GetLocalizedString(key, "")
  for i, value in ipairs({ ... }) do line = line:gsub("{" .. (i - 1) .. "}", (tostring(value):gsub("%%", "%%%%"))) end
  return line
end

--- "850 B", "12 KB", "3.4 MB".
local function size(bytes)
  if bytes < 1024 then return ("%d B"):format(bytes) end
  if bytes < 1024 * 1024 then return ("%d KB"):format(math.ceil(bytes / 1024)) end
  return ("%.1f MB"):format(bytes / (1024 * 1024))
end

local function part(root, path, kind)
  local found = root and root:GetTransform():Find(path)
  return found and found:GetSceneObject():GetComponentOfType(kind)
end

--- The launch screen's bar, its line and the update card; parts the screen lacks stay nil.
local function findView()
  local object = Native.SceneObject.Find("MainLoadingController")
  local controller = object and object:GetComponentOfType("MainLoadingController")
  local panel = controller and controller._progressPanel
  if not panel then return {} end
  local screen = panel:GetTransform():Parent():GetSceneObject()
  local card = screen:GetTransform():Find("UpdatePanel")
  return {
    panel = panel,
    bar = panel:GetTransform():Find("Bar"),
    track = panel:GetTransform():Find("Track"),
    line = part(panel, "Text", "UiText"),
    card = card and card:GetSceneObject(),
    message = part(screen, "UpdatePanel/Window/Body/Message", "UiText"),
    download = part(screen, "UpdatePanel/Window/Body/DownloadButton", "Button"),
    notNow = part(screen, "UpdatePanel/Window/Body/NotNowButton", "Button"),
  }
end

--- Sets the bar's line and, given a share from 0 to 1, its length along the track (never
--- shorter than it is high, which keeps its rounded ends).
local function show(line, fill)
  local view = State.view
  if view.panel then view.panel:SetActive(true) end
  if view.line then view.line:SetText(line) end
  if not (view.bar and view.track and fill) then return end
  local height = view.bar:SizeDelta().y
  view.bar:SetSizeDelta({ x = math.max(height, view.track:SizeDelta().x * fill), y = height })
end

--- Ends the run once the outcome has been on show for a moment.
local function finish(outcome, line, fill)
  ContentUpdate.outcome = outcome
  if line then show(line, fill) end
  State.holdLeft = line and ContentUpdate.showOutcomeSeconds or 0
end

local function savePoint(point, pointText)
  local points = ContentUpdate.savePoints
  points[#points + 1] = { point, pointText }
  if point == "GetUpdateList" then
    local ok, keys = pcall(json.decode, pointText)
    ContentUpdate.keys = ok and type(keys) == "table" and keys or {}
  end
end

local function download()
  local manager = Native.ContentManager.Instance()
  local total = ContentUpdate.bytes
  show(text("update.downloading", 0, size(0), size(total)), 0)
  manager:DownloadUpdate(State.catalogue, function(state)
    if state == Native.UpdateState.UpdateSuccessed then
      return finish("installed", text("update.done"), 1)
    end
    if state == Native.UpdateState.NoNeedUpdate then return finish("none") end
    finish("failed", text("update.failed"))
  end, function(fraction)
    local percent = math.floor(fraction * 100 + 0.5)
    ContentUpdate.shown[#ContentUpdate.shown + 1] = fraction
    show(text("update.downloading", percent, size(math.floor(total * fraction)), size(total)), fraction)
  end, savePoint)
end

--- The card that asks before a large download; without one the download just starts.
local function ask()
  local view = State.view
  if not (view.card and view.download and view.notNow) then return download() end
  if view.message then view.message:SetText(text("update.ask", size(ContentUpdate.bytes))) end
  view.card:SetActive(true)
  local answered = false
  local function answer(yes)
    if answered then return end
    answered = true
    view.card:SetActive(false)
    if yes then return download() end
    finish("declined", text("update.later"))
  end
  Native.add(view.download, "onClick", function() answer(true) end)
  Native.add(view.notNow, "onClick", function() answer(false) end)
end

local function checked(state)
  if state == Native.UpdateState.NoNeedUpdate then return finish("none") end
  if state ~= Native.UpdateState.UpdateSuccessed then return finish("unchecked") end
  ContentUpdate.bytes = math.floor(Native.ContentManager.Instance().totalDownloadSize)
  if ContentUpdate.bytes > ContentUpdate.askAboveBytes then return ask() end
  download()
end

--- Starts the update against `contentServer` (the base address of the offered pack:
--- its catalogue.json, catalogue.hash and files/); `done()` runs once it has ended.
function ContentUpdate.Run(contentServer, done)
  ContentUpdate.savePoints, ContentUpdate.keys, ContentUpdate.bytes, ContentUpdate.outcome = {}, {}, 0, nil
  ContentUpdate.shown = {}
  State = { done = done, catalogue = contentServer .. "/catalogue.json", view = findView() }
  Native.ContentManager.Instance().baseBundleURL = contentServer .. "/files"
  show(text("update.checking"))
  -- A failed fetch reports once; the check then never runs.
  Native.CustomCatalogUtility.CheckUpdateSize(State.catalogue, checked, savePoint)
end

--- The frame's tick: counts the outcome's moment down, then hands over.
function ContentUpdate.Update(deltaTime)
  if not State or not ContentUpdate.outcome then return end
  State.holdLeft = State.holdLeft - (deltaTime or 0)
  if State.holdLeft > 0 then return end
  local done = State.done
  show(text("update.loading"))
  State = nil
  done()
end

return ContentUpdate
