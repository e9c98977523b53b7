// Body encryption: round trips, the layout, failures that log and give the empty
// text, and agreement with the openssl command line in both directions.
#include "net/pl_encryption.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "config/config_fixture.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/script/lua_state.h"

namespace Pelorin::Tools {
namespace {

// Ten digits, six lower-case and sixteen upper-case letters make 32 ASCII characters, one byte
// each, which is the full 256-bit key that -aes-256-cbc takes. The single-step test uses just the
// first 16 bytes.
constexpr const char* kKey = "0123456789abcdefABCDEFGHIJKLMNOP";

// Two lower-case digits a byte, the form in which openssl takes -K and -iv: "a" gives "61". The
// loop variable is unsigned so that a byte of 0x80 or more is not formatted as a negative number.
std::string Hex(std::string_view text) {
  std::string out;
  for (unsigned char c : text) out += fmt::format("{:02x}", c);
  return out;
}

// The key lives in static members of PLEncryption, and tests here replace or drop it, so the
// fixture sets it up anew for each test. Error lines are gathered in _errors, where tests count or
// search them.
class PLEncryptionTest : public ::testing::Test {
 protected:
  // The sink is added last, so _errors holds nothing that Init itself might log.
  void SetUp() override {
    PLEncryption::KEY = kKey;
    PLEncryption::Init();
    // The sink holds this, so TearDown has to remove it before the fixture goes away. The line
    // arrives as a view and is copied into a string to outlive the call.
    _sink = engine::AddLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) _errors.emplace_back(line);
    });
  }
  void TearDown() override { engine::RemoveLogSink(_sink); }
  // Looks at the lines gathered since the last clear and does not use them up, so a prefix seen
  // once in a test stays true afterwards.
  bool Logged(std::string_view start) const {
    return std::ranges::any_of(_errors, [&](const auto& line) { return line.starts_with(start); });
  }
  /// Runs `command` with `input` on its standard input and gives its output.
  static std::string Shell(const std::string& command, const std::string& input) {
    // The process id keeps test programs that run at the same time from sharing the file.
    const auto file = std::filesystem::temp_directory_path() / fmt::format("zintaro-openssl-{}", ::getpid());
    // The stream is a temporary, so it is closed and flushed at the end of this statement, before
    // the command opens the file.
    std::ofstream(file, std::ios::binary) << input;
    std::string output;
    if (FILE* pipe = ::popen((command + " < " + file.string()).c_str(), "r")) {
      char chunk[4096];
      // Appends by length, so output with zero bytes arrives whole. If the pipe can't be opened
      // the output stays empty and the caller's comparison fails.
      for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, got);
      ::pclose(pipe);
    }
    std::filesystem::remove(file);
    return output;
  }
  std::vector<std::string> _errors;
  int _sink = 0;
};

TEST_F(PLEncryptionTest, BodiesRoundTripInTheirLayout) {
  for (const std::string& text : std::vector<std::string>{"a", R"({"id":7,"name":"Zoë ✓"})",
                                                          "exactly 16 bytes", std::string(1000, 'x')}) {
    const std::string body = PLEncryption::SyncEncryptHttp(text);
    EXPECT_EQ(PLEncryption::SyncDecryptHttp(body), text);
    // Padding adds 1 to 16 bytes, so a text of whole blocks grows by a full block. The 16-byte
    // text gives 16 * (1 + 1) = 32 cipher bytes, 4 * (34 / 3) = 44 Base64 characters, and a body
    // of 60 with the IV in front.
    const std::size_t cipherBytes = 16 * (text.size() / 16 + 1);
    EXPECT_EQ(body.size(), 16 + 4 * ((cipherBytes + 2) / 3)) << text;
    // The IV stands unencoded at the front of the body, so its 16 characters must come from CHARS.
    EXPECT_EQ(body.substr(0, 16).find_first_not_of(PLEncryption::CHARS), std::string::npos) << body;
  }
  // A new IV for each call makes two bodies of one text differ.
  EXPECT_NE(PLEncryption::SyncEncryptHttp("same"), PLEncryption::SyncEncryptHttp("same"));
  EXPECT_TRUE(_errors.empty());
}

TEST_F(PLEncryptionTest, TheKeyComesFromTheSettingsAndOnlyAFullKeyIsTaken) {
  const auto settings = engine::Json::Parse(zintaro::testing::ContentFile("tuning/NetSettings.json"));
  ASSERT_TRUE(settings);
  const auto* shipped = settings->Find("CipherKey");
  ASSERT_TRUE(shipped && shipped->AsString());
  EXPECT_TRUE(PLEncryption::InitWithKey(std::string(*shipped->AsString())));
  EXPECT_EQ(PLEncryption::KEYBYTES->size(), 32u);
  const std::string body = PLEncryption::SyncEncryptHttp("{\"id\":7}");
  EXPECT_EQ(PLEncryption::SyncDecryptHttp(body), "{\"id\":7}");
  // The third and the last of these are 32 bytes long, so length alone does not let a key through:
  // one ends in "!", the other in a two-byte character. The fourth has 33 characters.
  for (const std::string bad :
       {"", "short", "0123456789abcdefABCDEFGHIJKLMNO!", "0123456789abcdefABCDEFGHIJKLMNOPQ",
        "0123456789abcdefABCDEFGHIJKLMN\xc3\xa9"}) {
    // Cleared for each key so that the count below means one line per refusal.
    _errors.clear();
    EXPECT_FALSE(PLEncryption::InitWithKey(bad)) << bad;
    ASSERT_EQ(_errors.size(), 1u) << bad;
    // The empty key is left out because find("") matches at 0 in every line.
    if (!bad.empty()) EXPECT_EQ(_errors[0].find(bad), std::string::npos) << "the key stays out of the log";
  }
  EXPECT_EQ(PLEncryption::KEY, std::string(*shipped->AsString())) << "a refused key changes nothing";
  // The body was made before the refusals, so reading it shows that the key bytes in use survived
  // them too, not just KEY.
  EXPECT_EQ(PLEncryption::SyncDecryptHttp(body), "{\"id\":7}");
}

TEST_F(PLEncryptionTest, OpensslReadsOurBodiesAndWeReadItsOwn) {
  const std::string text = R"({"productId":"coins_100","count":3})";
  const std::string body = PLEncryption::SyncEncryptHttp(text);
  const std::string iv = body.substr(0, 16);
  // The body's first 16 characters serve as the IV's raw bytes, hence the hex. With -A openssl
  // reads and writes Base64 as one line, which is how the body carries it.
  const std::string options = fmt::format("-aes-256-cbc -K {} -iv {} -base64 -A", Hex(kKey), Hex(iv));
  EXPECT_EQ(Shell("openssl enc -d " + options, body.substr(16)), text);

  const std::string theirs = Shell("openssl enc " + options, text);
  // openssl gives the cipher text alone, so the IV it was told to use is put in front to form a
  // body.
  EXPECT_EQ(PLEncryption::SyncDecryptHttp(iv + theirs), text) << theirs;
}

TEST_F(PLEncryptionTest, FailuresLogAndGiveTheEmptyTextAndNeverLogThePlainText) {
  const std::string empty = PLEncryption::SyncEncryptHttp("");
  EXPECT_EQ(empty.size(), 16u);  // the IV alone
  EXPECT_TRUE(Logged("EncryptionByAES Error->"));
  EXPECT_EQ(PLEncryption::SyncDecryptHttp(empty), "");
  EXPECT_TRUE(Logged("DecryptionByAES Error->"));

  const std::string body = PLEncryption::SyncEncryptHttp("some text that is long enough");
  // The 29-character text gives 32 cipher bytes, so 44 Base64 characters. Cutting 3 leaves 41,
  // which is no multiple of four.
  EXPECT_EQ(PLEncryption::SyncDecryptHttp(body.substr(0, body.size() - 3)), "");  // not Base64 any more
  EXPECT_TRUE(Logged("DecryptHttp Error->"));
  // Cutting 4 leaves 40 characters, which decode to 30 bytes, and 30 is no multiple of the 16-byte
  // block.
  EXPECT_EQ(PLEncryption::SyncDecryptHttp(body.substr(0, body.size() - 4)),
            "");  // Base64, but not whole blocks
  // Fewer than 16 characters cannot even hold the IV.
  EXPECT_EQ(PLEncryption::SyncDecryptHttp("short"), "");

  PLEncryption::KEYBYTES.reset();  // as before Init
  const std::string before = PLEncryption::SyncEncryptHttp(R"({"pwd":"hunter2"})");
  EXPECT_EQ(before.size(), 16u);
  for (const auto& line : _errors) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
}

TEST_F(PLEncryptionTest, TheSingleStepsAndTheFileDigest) {
  EXPECT_EQ(PLEncryption::StringToBase64(""), "");
  // Checked before the failing calls below, since _errors is not cleared in this test.
  EXPECT_TRUE(_errors.empty());
  EXPECT_EQ(PLEncryption::StringToBase64("hi!?"), "aGkhPw==");
  EXPECT_EQ(PLEncryption::Base64ToString("aGkhPw=="), "hi!?");
  // Padding in the middle of the text makes it invalid Base64, although its length is a multiple
  // of four.
  EXPECT_EQ(PLEncryption::Base64ToString("a=b="), "");
  EXPECT_TRUE(Logged("Base64ToString Error->"));

  const PLEncryption::Bytes key(kKey, kKey + 16), iv(16, 'a');
  const std::string base64 = PLEncryption::Encryption2Base64ByAES("short key", key, iv);
  EXPECT_EQ(PLEncryption::Decryption2StringByAES(base64, key, iv), "short key");
  // AES takes keys of 16, 24 or 32 bytes, so 5 bytes give no result.
  EXPECT_FALSE(PLEncryption::EncryptionByAES("x", PLEncryption::Bytes(5, 1), iv));

  const auto dir = std::filesystem::temp_directory_path();
  const auto file = dir / fmt::format("zintaro-md5-{}", ::getpid());
  // Creates the file with no content, so the digest below is the MD5 of empty input.
  std::ofstream(file).close();
  EXPECT_EQ(PLEncryption::GetMD5HashFromFile(file.string()), "d41d8cd98f00b204e9800998ecf8427e");
  std::ofstream(file) << "abc";
  EXPECT_EQ(PLEncryption::GetMD5HashFromFile(file.string()), "900150983cd24fb0d6963f7d28e17f72");
  // With the file gone, the same call has to take its failure path.
  std::filesystem::remove(file);
  EXPECT_EQ(PLEncryption::GetMD5HashFromFile(file.string()), "");
  EXPECT_TRUE(Logged("GetMD5HashFromFile() fail,error:"));
}

TEST_F(PLEncryptionTest, WorkersEncipherSideBySide) {
  std::vector<engine::Ref<PendingText>> bodies;
  // All eight are started before the first is read, so the jobs can overlap, and each has to come
  // back with its own text.
  for (int i = 0; i < 8; ++i) bodies.push_back(PLEncryption::AsyncEncryptHttp("text " + std::to_string(i)));
  for (int i = 0; i < 8; ++i) {
    // Text() is read without asking IsDone() first, so it has to wait for the worker.
    auto plain = PLEncryption::AsyncDecryptHttp(bodies[static_cast<std::size_t>(i)]->Text());
    EXPECT_EQ(plain->Text(), "text " + std::to_string(i));
    EXPECT_TRUE(plain->IsDone());
  }
}

TEST_F(PLEncryptionTest, ScriptsStartABodyOnAWorkerAndReadItOnceDone) {
  auto env = engine::MakeRef<engine::LuaState>();
  // The script's loop does not yield, so it ends only if the worker finishes without help from the
  // script's thread. A failed encryption gives the 16-character IV alone, which is why the body
  // must be longer than 16.
  env->Run(R"(
    local Encryption = Native.PLEncryption
    local pending = Encryption.AsyncEncryptHttp("from a script")
    while not pending:IsDone() do end
    local body = pending:Text()
    assert(#body > 16, body)
    assert(Encryption.AsyncDecryptHttp(body):Text() == "from a script")
  )",
           "async_cipher");
}

}  // namespace
}  // namespace Pelorin::Tools
