/*
 * Checks how a visit is turned into digits that a phone can dial, and how the call is placed.
 * makeHash codes the card and user texts, checkinDigits joins them with the terminal and tariff
 * ids, and makeBreaks puts in the pauses. The resulting tel: address is read back from the trace,
 * so no real call is needed. Input that cannot be coded gives an empty optional, and in
 * checkinCall a notice instead of a call.
 */
#include "controller/phone/HotLine.h"

#include <gtest/gtest.h>

#include "tests/main/AppRun.h"

namespace app {
namespace {

TEST(HotLine, MakeHashCodesEachCharacter) {
  struct Case {
    const char* text;
    const char* type;
    std::optional<std::string> digits;
  };
  // Digits 1 to 9 code as themselves, 0 as 10, and letters of either case as 11 for a up to 36 for
  // z. The codes are joined with 00 and nothing follows the last one: "z9" gives 36, 00, 9. One
  // bad character within the length that is read refuses the whole text.
  const std::vector<Case> cases = {
      // 0 4 a 1 0 f 3 b -> 10 4 11 1 10 16 3 12
      {"04A10F3B", "nfc", "100040011001001000160030012"},
      {"04a10f3b", "nfc", "100040011001001000160030012"},
      {"04A10F3BFF", "nfc", "100040011001001000160030012"},           // 8 characters for nfc
      {"04A10F3BFF", "bar", "100040011001001000160030012"},           // and for bar
      {"04A10F3BFF", "qr", "1000400110010010001600300120016"},        // 9 for qr
      {"z9", "nfc", "36009"},                                         // shorter: what it has
      {"", "nfc", ""},
      {"AB-1", "nfc", std::nullopt},
      {"A?B", "qr", std::nullopt},
      {"Жук", "nfc", std::nullopt},
      {"12345678-", "nfc", "1002003004005006007008"},                 // beyond the 8th: not read
  };
  for (auto& c : cases) EXPECT_EQ(HotLine::makeHash(c.text, c.type), c.digits) << c.text << " " << c.type;
}

TEST(HotLine, MakeBreaksAfterEveryNinth) {
  EXPECT_EQ(HotLine::makeBreaks(""), "");
  EXPECT_EQ(HotLine::makeBreaks("12345678"), "12345678");
  EXPECT_EQ(HotLine::makeBreaks("123456789"), "123456789,");
  EXPECT_EQ(HotLine::makeBreaks("1234567890"), "123456789,0");
  // 27 digits get three commas, the last one at the very end, so a full group is closed even when
  // nothing follows.
  EXPECT_EQ(HotLine::makeBreaks(std::string(27, '1')), "111111111,111111111,111111111,");
}

TEST(HotLine, CheckinDigitsJoinThePartsWith88) {
  // Card part C, terminal 12, tariff 5, user part U, then the pauses.
  std::string card = *HotLine::makeHash("04A10F3B", "nfc");
  // The user part is cut to 8 characters as well, so "tok12345XYZ" must give the same digits as
  // "tok12345".
  std::string user = *HotLine::makeHash("tok12345", "nfc");
  std::string joined = card + "88" + "12" + "88" + "5" + "88" + user;
  // Pauses go in after joining, so the groups of nine run across the borders between the parts.
  EXPECT_EQ(HotLine::checkinDigits("nfc", "04A10F3B", "12", "5", "tok12345XYZ"), HotLine::makeBreaks(joined));
  // Refused: nothing to code, uncodable characters, ids that are not decimal.
  EXPECT_EQ(HotLine::checkinDigits("nfc", "", "12", "5", "tok"), std::nullopt);
  EXPECT_EQ(HotLine::checkinDigits("nfc", "04A1", "12", "5", ""), std::nullopt);
  EXPECT_EQ(HotLine::checkinDigits("qr", "card?A1", "12", "5", "tok"), std::nullopt);
  // A comma in an id would become a pause in the dialled string, so it is refused.
  EXPECT_EQ(HotLine::checkinDigits("nfc", "04A1", "12,5", "5", "tok"), std::nullopt);
  EXPECT_EQ(HotLine::checkinDigits("nfc", "04A1", "12", "", "tok"), std::nullopt);
}

class HotLineRun : public ::testing::Test {
 protected:
  // Returns the addresses the app asked to open, oldest first.
  std::vector<std::string> urls() const {
    std::vector<std::string> out;
    for (auto& e : run.rt->trace.eventsOf("url")) out.push_back(e["url"]);
    return out;
  }
  test::AppRun run;
};

TEST_F(HotLineRun, CallsOpenTelAddresses) {
  HotLine line(*run.app, "+78002000911");
  EXPECT_TRUE(line.justCall("911"));
  EXPECT_TRUE(line.justCall());
  // The separators and ids make exactly one group, 88 12 88 5 88. With 27 card digits and 30 user
  // digits that is 66 in all: seven full groups and a rest of three.
  EXPECT_TRUE(HotLine(*run.app, "+78002000000").checkinCall("nfc", "04A10F3B", "12", "5", "abcdefgh"));
  EXPECT_EQ(urls(), (std::vector<std::string>{
                        "tel:+78002000911,911", "tel:+78002000911",
                        // card 100040011001001000160030012, 88 12 88 5 88, user "abcdefgh"
                        // 1100120013001400150016001700018, a pause after every ninth digit
                        "tel:+78002000000,100040011,001001000,160030012,881288588,110012001,300140015,"
                        "001600170,018"}));
  EXPECT_TRUE(run.notices.said.empty());
}

TEST_F(HotLineRun, AnUncodableVisitPlacesNoCallAndSaysSo) {
  // The dash is the fifth character, within the nine read for qr, so the card cannot be coded.
  EXPECT_FALSE(HotLine(*run.app, "+78002000000").checkinCall("qr", "card-7", "12", "5", "secret-token"));
  EXPECT_TRUE(urls().empty());
  ASSERT_EQ(run.notices.said.size(), 1u);
  EXPECT_EQ(run.notices.said[0].text, HotLine::kNotDialable);
  EXPECT_EQ(run.notices.said[0].kind, "critic");
  // The refusal may be logged, but without the card's text or the user's token.
  for (auto& e : run.rt->trace.eventsOf("console")) {
    std::string line = e["line"];
    EXPECT_EQ(line.find("card-7"), std::string::npos) << line;
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace app
