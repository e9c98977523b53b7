/*
 * Keeps text files under one base folder, which Init has to set before the log and data functions
 * build their paths from it. Log text is joined, shifted character by character and appended under
 * "pllogs", while records travel as unshifted JSON through WriteDataFile and ReadDataFile under
 * "data". The shift decodes UTF-8 to code points, rotates them and encodes them again. Failures on
 * these files are reported through PLDebug and not thrown; AppendAllBytes, which takes a full
 * path, is the one that throws.
 */
#include "core/pl_data_saver.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/pl_debug.h"
#include "engine/script/lua_bridge.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

namespace {
namespace fs = std::filesystem;

// Code points are shifted within the Unicode scalar values (surrogates excluded), so
// every shifted text is valid UTF-8 and the shift always undoes exactly.
constexpr char32_t kScalarCount = 0x110000 - 0x800;

// Closes the surrogate gap so that the indices run without a hole from 0 to kScalarCount - 1;
// FromIndex opens it again. U+D7FF moved by 3 becomes index 0xD802, which is U+E002, and not a
// surrogate.
char32_t ToIndex(char32_t cp) { return cp < 0xD800 ? cp : cp - 0x800; }
char32_t FromIndex(char32_t index) { return index < 0xD800 ? index : index + 0x800; }

std::u32string DecodeUtf8(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The leading bits give the sequence length; 0 marks a byte that cannot start a character,
    // such as a stray continuation byte. For 0xC3 0xA9 the length is 2, the first byte leaves 3,
    // and the loop below makes 0xE9 of it.
    const int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    char32_t cp = len == 1 ? b : len == 2 ? b & 0x1F : len == 3 ? b & 0x0F : b & 0x07;
    // A sequence cut off by the end of the text fails here, before the loop could read past it.
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      ok = (c & 0xC0) == 0x80;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);  // a broken byte reads as the replacement character
      // Only one byte is skipped, so a good character right behind a broken lead byte is still
      // read: 0xC3 followed by "A" gives U+FFFD and then "A". The broken byte itself does not come
      // back after a round trip.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(len);
  }
  return out;
}

// Expects Unicode scalar values, which DecodeUtf8 and FromIndex deliver; there is no check for
// surrogates or larger numbers here.
std::string EncodeUtf8(const std::u32string& s) {
  std::string out;
  for (char32_t cp : s) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace

std::string PLDataSaver::Shift(const std::string& str, int by) {
  std::u32string text = DecodeUtf8(str);
  // Brings any offset, negative ones included, into 0 to kScalarCount - 1. An offset of -3 becomes
  // 1112061, and "D" (68) plus that, modulo 1112064, is 65, which is "A" again.
  const auto step =
      static_cast<char32_t>((by % static_cast<int>(kScalarCount) + kScalarCount) % kScalarCount);
  for (char32_t& cp : text) cp = FromIndex((ToIndex(cp) + step) % kScalarCount);
  return EncodeUtf8(text);
}

namespace {
/// Paths in messages are written with backslashes, as the log readers expect.
std::string Shown(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}
}  // namespace

void PLDataSaver::Init(const std::string& persistentDataPath) {
  PATCHABLE_STATIC(PLDataSaver, Init, persistentDataPath);
  _persistentDataPath = persistentDataPath;
}

std::string PLDataSaver::Encode(const std::string& str) {
  PATCHABLE_STATIC(PLDataSaver, Encode, str);
  return Shift(str, kScrambleOffset);
}

std::string PLDataSaver::Decode(const std::string& str) {
  PATCHABLE_STATIC(PLDataSaver, Decode, str);
  return Shift(str, -kScrambleOffset);
}

void PLDataSaver::saveLogData(const std::vector<std::string>& dataToSave, const std::string& dataFileName) {
  PATCHABLE_STATIC(PLDataSaver, saveLogData, dataToSave, dataFileName);
  WriteLog(dataToSave, dataFileName);
}

void PLDataSaver::WriteLog(const std::vector<std::string>& dataToSave, const std::string& dataFileName) {
  const fs::path folder = fs::path(_persistentDataPath) / "pllogs";
  const fs::path file = folder / (dataFileName + ".txt");
  std::string joined;
  // Entries are joined without a separator, so line breaks have to be part of the entries.
  for (const auto& entry : dataToSave) joined += entry;
  std::error_code ec;
  // The result is not tested here: if the folder cannot be made, opening the file fails too, and
  // ec then supplies the reason for the warning below.
  fs::create_directories(folder, ec);
  // Binary mode keeps the platform from translating newlines, which would alter the shifted text.
  // Since each character is shifted on its own, a file built from many appends still decodes in
  // one pass.
  std::ofstream out(file, std::ios::binary | std::ios::app);
  out << Shift(joined, kScrambleOffset);
  out.flush();
  if (!out) {
    PLDebug::LogWarning("Failed To PlayerInfo Data to: " + Shown(file.string()));
    PLDebug::LogWarning("Error: " + (ec ? ec.message() : std::string("the file cannot be written")));
  }
}

bool PLDataSaver::deleteData(const std::string& dataFileName) {
  PATCHABLE_STATIC(PLDataSaver, deleteData, dataFileName);
  const fs::path folder = fs::path(_persistentDataPath) / "data";
  const fs::path file = folder / (dataFileName + ".txt");
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    PLDebug::LogWarning("Directory does not exist");
    return false;
  }
  // A missing file is an ordinary outcome and logged as such, while a missing folder above is a
  // warning.
  if (!fs::exists(file, ec)) {
    PLDebug::Log("File does not exist");
    return false;
  }
  // remove also returns false without an error code when the file vanished after the check above,
  // so both results are tested.
  if (!fs::remove(file, ec) || ec) {
    PLDebug::LogWarning("Failed To Delete Data: " + ec.message());
    return false;
  }
  PLDebug::Log("Data deleted from: " + Shown(file.string()));
  return true;
}

void PLDataSaver::AppendAllBytes(const std::string& path, const std::string& bytes) {
  PATCHABLE_STATIC(PLDataSaver, AppendAllBytes, path, bytes);
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing before the test brings out write errors that would otherwise stay hidden in the
  // buffer.
  out.flush();
  if (!out) throw std::runtime_error("cannot append to " + path);
}

namespace {
// Shared by writing, reading and the failure report. deleteData builds the same path by itself, so
// a change of layout has to be made in both.
fs::path DataFile(const std::string& base, const std::string& dataFileName) {
  return fs::path(base) / "data" / (dataFileName + ".txt");
}
}  // namespace

void PLDataSaver::WriteDataFile(const std::string& dataFileName, const std::string& json) {
  const fs::path file = DataFile(_persistentDataPath, dataFileName);
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << json;
  out.flush();
  // The caller gets no result; a failed save shows only in this warning.
  if (!out) {
    PLDebug::LogWarning("Failed To Save Data to: " + Shown(file.string()));
    return;
  }
  PLDebug::Log("Saved Data to: " + Shown(file.string()));
}

std::optional<std::string> PLDataSaver::ReadDataFile(const std::string& dataFileName) {
  const fs::path file = DataFile(_persistentDataPath, dataFileName);
  std::error_code ec;
  if (!fs::is_directory(file.parent_path(), ec)) {
    PLDebug::LogWarning("Directory does not exist");
    return std::nullopt;
  }
  if (!fs::exists(file, ec)) {
    PLDebug::Log("File does not exist");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Catches a file that did not open, which sets the fail bit without the end-of-file bit. An
  // existing but empty file passes and returns an empty text, not nullopt, so loadData goes on to
  // parse it.
  if (!in && !in.eof()) {
    ReportLoadFailure(dataFileName, "the file cannot be read");
    return std::nullopt;
  }
  PLDebug::Log("Loaded Data from: " + Shown(file.string()));
  return text;
}

// Serves both a failed read and, from loadData, JSON that does not parse.
void PLDataSaver::ReportLoadFailure(const std::string& dataFileName, const std::string& message) {
  PLDebug::LogWarning("Failed To Load Data from: " +
                      Shown(DataFile(_persistentDataPath, dataFileName).string()));
  PLDebug::LogWarning("Error: " + message);
}

}  // namespace Pelorin::Tools
