/*
 * Fixes the exact text the terminal sends and how it reads the replies, mostly by tables of input
 * and expected output. Request bodies are compared as encoded strings, so the order of fields and
 * the escaping count too. An ordinary reply passes through judgeReply(), which yields a success
 * flag, a message to show and the parsed body that the list readers take. The stolen-device reply
 * is wrapped twice and has a decoder of its own.
 */
#include "model/terminal/Protocol.h"

#include <gtest/gtest.h>

#include "run/Request.h"

namespace app {
namespace {

// One visit: the tariff as raw JSON, the typed sum and the card read, with a name that labels a
// failure.
struct VisitCase {
  const char* name;
  Value tariff;
  double sum;
  CardRead card;
  const char* form;  // the form text as sent
};

TEST(VisitBody, FieldsFollowTariffAndCard) {
  const Terminal point(Value{{"id", 12}, {"name", "Бар"}});
  // The sum goes out when discountType is "discount", even if it is 0, and is left out otherwise,
  // so the 500 typed for "bonus" disappears. The kind of card picks the field: nfc fills nfs_code,
  // while qr and bar both fill qr_code. A tariff id may be a number or text.
  const std::vector<VisitCase> cases = {
      {"discount sends the typed sum", {{"id", 5}, {"discount", 15}, {"discountType", "discount"}}, 999,
       {"04A10F", "nfc"}, "tariff_id=5&terminal_id=12&sum=999&nfs_code=04A10F"},
      {"discount 0 still sends sum 0", {{"id", 5}, {"discount", 0}, {"discountType", "discount"}}, 0,
       {"04A10F", "nfc"}, "tariff_id=5&terminal_id=12&sum=0&nfs_code=04A10F"},
      {"other discount type sends no sum", {{"id", "7"}, {"discount", 10}, {"discountType", "bonus"}}, 500,
       {"card?A1B2", "qr"}, "tariff_id=7&terminal_id=12&qr_code=A1B2"},
      {"barcode goes as qr_code", {{"id", 7}}, 0, {"12345678", "bar"},
       "tariff_id=7&terminal_id=12&qr_code=12345678"},
      {"two question marks: whole code", {{"id", 7}}, 0, {"A?B?C", "qr"},
       "tariff_id=7&terminal_id=12&qr_code=A%3FB%3FC"},
      {"trailing question mark: empty part", {{"id", 7}}, 0, {"A?", "qr"},
       "tariff_id=7&terminal_id=12&qr_code="},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(formBody(visitBody(Tariff(c.tariff), point, c.sum, c.card)), c.form);
  }
}

TEST(VisitCode, QuestionMarkRule) {
  // With exactly one question mark the code is what follows it, so "?X" gives "X"; with none or
  // two the whole text is kept.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"card?A1B2", "A1B2"}, {"A?B?C", "A?B?C"}, {"ABC", "ABC"}, {"?X", "X"}, {"", ""}};
  for (auto& [in, out] : cases) EXPECT_EQ(visitCode(in), out) << in;
}

TEST(LoginBody, EncodesBothValuesInOrder) {
  // & and = inside a value must be escaped, or the password would split into further fields. A
  // space becomes +, the dot is escaped too, and a Cyrillic letter becomes its two UTF-8 bytes.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"demo@liventa.ru", "demo1234", "email=demo%40liventa%2Eru&password=demo1234"},
      {"a b", "p&q=r", "email=a+b&password=p%26q%3Dr"},
      {"", "", "email=&password="},
      {"юз", "п", "email=%D1%8E%D0%B7&password=%D0%BF"},
  };
  for (auto& [login, pass, body] : cases) EXPECT_EQ(loginBody(login, pass), body);
}

TEST(StolenDeviceBody, CompactAndOrderedWhateverTheToken) {
  EXPECT_EQ(stolenDeviceBody("abc"), R"({"par":{"action":"userList","token":"abc"}})");
  // The quote in the token is escaped, so it cannot end the JSON string early.
  EXPECT_EQ(stolenDeviceBody("a b\"c"), R"({"par":{"action":"userList","token":"a b\"c"}})");
  EXPECT_EQ(stolenDeviceBody(""), R"({"par":{"action":"userList","token":""}})");
}

TEST(JudgeReply, OnlyBooleanTrueIsSuccess) {
  struct Case {
    const char* text;
    bool success;
    const char* message;
  };
  // A message counts only if it is non-empty text; a missing, empty or numeric one gives the
  // fallback, as does a reply that is no JSON object. The text "true" is not success.
  const std::vector<Case> cases = {
      {R"({"success":true,"token":"t"})", true, ""},
      {R"({"success":false,"message":"Not found"})", false, "Not found"},
      {R"({"success":false})", false, "Нет данных"},
      {R"({"success":false,"message":""})", false, "Нет данных"},
      {R"({"success":false,"message":42})", false, "Нет данных"},
      {R"({"success":"true"})", false, "Нет данных"},
      {R"({"token":"t"})", false, "Нет данных"},
      {"<html>502</html>", false, "Нет данных"},
      {"", false, "Нет данных"},
      {"[1,2]", false, "Нет данных"},
  };
  for (auto& c : cases) {
    auto r = judgeReply(c.text);
    EXPECT_EQ(r.success, c.success) << c.text;
    EXPECT_EQ(r.message, c.message) << c.text;
  }
  // The other members of a reply, such as the token, are read from body.
  EXPECT_EQ(judgeReply(R"({"success":true,"token":"t"})").body["token"], "t");
}

TEST(JudgeReply, RepliesNestedTooDeepAreUnreadableNotACrash) {
  // The brackets balance, so only the depth is at fault: a parser that recurses would need a stack
  // level for each of the 100000.
  auto nested = [](int n) { return std::string(n, '[') + std::string(n, ']'); };
  for (const std::string& text : {R"({"success":false,"message":)" + nested(100000) + R"(,"code":1})",
                                  R"({"success":true,"companies":)" + nested(100000) + "}",
                                  R"({"success":true,"tariffs":)" + nested(100000) + "}"}) {
    auto r = judgeReply(text);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.message, "Нет данных");
    // The body of a refused reply can still be passed to the list readers, which answer an empty
    // array.
    EXPECT_EQ(Company::list(r.body), Value::array());
    EXPECT_EQ(Tariff::list(r.body), Value::array());
  }
}

TEST(JudgeReply, VisitRefusalTexts) {
  // "Not found" is replaced by a text about the card, other messages pass through, and an
  // unreadable reply keeps the fallback of judgeReply().
  EXPECT_EQ(visitRefusalText(judgeReply(R"({"success":false,"message":"Not found"})")), "Карта не найдена");
  EXPECT_EQ(visitRefusalText(judgeReply(R"({"success":false,"message":"Лимит исчерпан"})")), "Лимит исчерпан");
  EXPECT_EQ(visitRefusalText(judgeReply("oops")), "Нет данных");
}

TEST(StolenDeviceReply, DecodedTwice) {
  using S = StolenDeviceReply::Status;
  // d is a string that itself holds JSON, hence the escaped quotes: the first parse yields that
  // string, the second the status and the list.
  auto ok = judgeStolenDeviceReply(R"({"d":"{\"status\":\"ok\",\"list\":[{\"name\":\"Анна\",\"login\":\"a\"}]}"})");
  EXPECT_EQ(ok.status, S::Ok);
  ASSERT_EQ(ok.list.size(), 1u);
  EXPECT_EQ(ok.list[0]["name"], "Анна");
  EXPECT_EQ(judgeStolenDeviceReply(R"({"d":"{\"status\":\"ok\"}"})").list, Value::array());
  EXPECT_EQ(judgeStolenDeviceReply(R"({"d":"{\"status\":\"fail\"}"})").status, S::Fail);
  // Fail needs a readable status inside d; an unknown status, a broken d, a bare outer status,
  // plain error text and an empty reply all give Other.
  for (const char* other : {R"({"d":"{\"status\":\"wait\"}"})", R"({"d":"nojson"})", R"({"status":"fail"})",
                            "Couldn't connect to server", ""})
    EXPECT_EQ(judgeStolenDeviceReply(other).status, S::Other) << other;
}

TEST(PathEncode, IdsStayOneSegment) {
  EXPECT_EQ(pathEncode("12"), "12");
  // The slash is escaped so that the id cannot open another path segment. Unlike in the form
  // encoding, dots stay and a space becomes %20.
  EXPECT_EQ(pathEncode("../auth"), "..%2Fauth");
  EXPECT_EQ(pathEncode("1?x=2#y"), "1%3Fx%3D2%23y");
  EXPECT_EQ(pathEncode("a b"), "a%20b");
}

}  // namespace
}  // namespace app
