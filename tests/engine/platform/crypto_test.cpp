// Base64 both ways (padding and refusals) and the AES key and IV checks.
#include "engine/platform/crypto.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CryptoTest, Base64RoundTripsAndRefusesWhatIsNotStandard) {
  struct Case {
    const char *plain, *encoded;
  };
  // The last case has bytes above 0x7F and needs the '/' of the standard alphabet: 0xFF 0xFE
  // splits into the sextets 63, 63 and 56, hence "//4" and one pad.
  for (const auto& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                        Case{"foob", "Zm9vYg=="}, Case{"\xff\xfe", "//4="}}) {
    EXPECT_EQ(Crypto::Base64Encode(Crypto::BytesOf(c.plain)), c.encoded);
    auto decoded = Crypto::Base64Decode(c.encoded);
    ASSERT_TRUE(decoded) << c.encoded;
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), c.plain);
  }
  // Missing padding, too much padding, data after padding, a foreign character and a space are
  // each refused, not skipped over.
  for (const char* bad : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9v!A==", "a=b=", "Zm 9v"})
    EXPECT_FALSE(Crypto::Base64Decode(bad)) << bad;
}

TEST(CryptoTest, AesChecksKeyAndIvAndPadding) {
  const std::vector<std::uint8_t> key(32, 7), iv(16, 1);
  const auto cipher = Crypto::AesCbcEncrypt(Crypto::BytesOf("sixteen bytes!!!"), key, iv);
  EXPECT_EQ(cipher.size(), 32u);  // a whole block of padding after a whole block of text
  const auto plain = Crypto::AesCbcDecrypt(cipher, key, iv);
  EXPECT_EQ(std::string(plain.begin(), plain.end()), "sixteen bytes!!!");
  // AES takes keys of 16, 24 or 32 bytes, so 20 is refused.
  EXPECT_THROW(Crypto::AesCbcEncrypt(Crypto::BytesOf("x"), std::vector<std::uint8_t>(20, 1), iv),
               CryptoError);
  EXPECT_THROW(Crypto::AesCbcEncrypt(Crypto::BytesOf("x"), key, std::vector<std::uint8_t>(8, 1)),
               CryptoError);
  // 20 bytes are not a multiple of the 16-byte block.
  EXPECT_THROW(Crypto::AesCbcDecrypt(std::vector<std::uint8_t>(cipher.begin(), cipher.begin() + 20), key, iv),
               CryptoError);
  // This key has a valid length, so the refusal has to come from the padding it decrypts to. The
  // fixed key, IV and text keep that outcome the same on every run.
  EXPECT_THROW(Crypto::AesCbcDecrypt(cipher, std::vector<std::uint8_t>(32, 8), iv), CryptoError);
  EXPECT_EQ(Crypto::Md5Hex(Crypto::BytesOf("")), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
}  // namespace engine
