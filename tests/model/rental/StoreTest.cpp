/*
 * Checks that rental orders and price tables survive on disk across edits, restarts, damaged files
 * and failed writes. Each test works in its own sandbox, puts documents or factory resources
 * there, runs a store or table object over them, then looks at both the object and the raw bytes
 * of the file. A restart is played by building a second object over the same sandbox.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/rental/RentalStore.h"
#include "model/rental/Tables.h"
#include "tests/main/HelperSandbox.h"
#include "tests/support/Files.h"

namespace app::rental {
namespace {

class RentalStoreTest : public ::testing::Test {
 protected:
  // The sandbox must stay declared before the saver, which is built from its environment: members
  // are constructed in this order and destroyed in reverse.
  test::HelperSandbox box;
  LoadSave saver{box.env()};

  RentalOrder order(const std::string& name, RentalStore& store) {
    auto o = newOrder(store.newId(), {1, 3, 2026});
    o.info.name = name;
    return o;
  }
};

TEST_F(RentalStoreTest, OrdersSurviveARestartOldestFirst) {
  {
    // The inner scope ends this store before the next one opens, so order A can reach the second
    // store only through the file.
    RentalStore store(box.env(), saver);
    ASSERT_TRUE(store.saveOrder(order("A", store)));
  }
  RentalStore again(box.env(), saver);  // the next run
  ASSERT_TRUE(again.saveOrder(order("B", again)));
  auto orders = again.readOrders();
  ASSERT_EQ(orders.size(), 2u);
  EXPECT_EQ(orders[0].info.name, "A");
  EXPECT_EQ(orders[1].info.name, "B");
}

TEST_F(RentalStoreTest, AnEditKeepsItsIdPlaceAndEveryOtherEntry) {
  box.putDocument("orders.json", R"({"basket":["чай"]})");
  // This entry has no id or info, so readOrders() leaves it out, yet it must stay in the file
  // through every save.
  box.putDocument("rentals.json", R"([{"days":10,"price":500,"items":[]}])");
  RentalStore store(box.env(), saver);
  auto a = order("A", store), b = order("B", store), c = order("C", store);
  for (auto* o : {&a, &b, &c}) ASSERT_TRUE(store.saveOrder(*o));
  const std::string before = *box.document("rentals.json");
  auto lines = [](const std::string& s, const std::string& id) {
    // The bytes of an entry: from its id to the next entry.
    auto p = s.find(id);
    // For the last entry find() gives npos, and substr() then simply runs to the end of the text.
    return s.substr(p, s.find("\"id\"", p + 1) - p);
  };
  b.info.name = "B2";
  b.info.status = 3;
  ASSERT_TRUE(store.saveOrder(b));
  const std::string after = *box.document("rentals.json");
  auto orders = store.readOrders();
  ASSERT_EQ(orders.size(), 3u);
  // B is still second: an edit replaces the entry in place instead of moving it to the end.
  EXPECT_EQ(orders[1].id, b.id);
  EXPECT_EQ(orders[1].info.name, "B2");
  EXPECT_EQ(lines(after, a.id), lines(before, a.id));
  // C is the last entry, so everything from its id to the end of the file is compared.
  EXPECT_EQ(after.substr(after.find(c.id)), before.substr(before.find(c.id)));
  EXPECT_EQ(after.substr(0, after.find(a.id)), before.substr(0, before.find(a.id)));  // the estimate
  EXPECT_EQ(*box.document("orders.json"), R"({"basket":["чай"]})");
}

// Saving looks the order up by id: with no match it is added, with a match it is replaced, so the
// second save leaves one entry.
TEST_F(RentalStoreTest, AnEditWhoseIdIsGoneIsAppended) {
  RentalStore store(box.env(), saver);
  auto a = order("A", store);
  ASSERT_TRUE(store.saveOrder(a));
  ASSERT_TRUE(store.remove(a.id));
  EXPECT_TRUE(store.readOrders().empty());
  ASSERT_TRUE(store.saveOrder(a));
  ASSERT_TRUE(store.saveOrder(a));  // once in the store
  EXPECT_EQ(store.readOrders().size(), 1u);
}

TEST_F(RentalStoreTest, ATornFileIsKeptAside) {
  box.putDocument("rentals.json", R"([{"id":"abc","info":{},"se)");
  // The first backup name is already taken, so the torn text must go to .bad2 and leave the older
  // backup alone.
  box.putDocument("rentals.json.bad", "older");
  RentalStore store(box.env(), saver);
  EXPECT_TRUE(store.readOrders().empty());
  ASSERT_TRUE(store.saveOrder(order("A", store)));
  EXPECT_EQ(*box.document("rentals.json.bad"), "older");
  EXPECT_EQ(*box.document("rentals.json.bad2"), R"([{"id":"abc","info":{},"se)");
  EXPECT_EQ(store.readOrders().size(), 1u);
}

TEST_F(RentalStoreTest, AFailedWriteKeepsTheOrderToSaveAgain) {
  box.fs().failBeforeRenameForTest(true);
  RentalStore store(box.env(), saver);
  auto a = order("A", store);
  EXPECT_FALSE(store.saveOrder(a));
  // The save reports failure, but the order stays in memory. Saving it again finds the same id, so
  // the file ends up with one order, not two.
  EXPECT_EQ(store.entries().size(), 1u);
  box.fs().failBeforeRenameForTest(false);
  EXPECT_TRUE(store.saveOrder(a));
  EXPECT_EQ(store.readOrders().size(), 1u);
}

TEST_F(RentalStoreTest, IdsAreSixteenDistinctCharactersAndUnique) {
  RentalStore store(box.env(), saver);
  std::set<std::string> ids;
  for (int i = 0; i < 200; ++i) {
    auto id = store.newId();
    ASSERT_EQ(id.size(), 16u);
    // A set drops repeats, so 16 members mean that no character occurs twice in the id.
    EXPECT_EQ(std::set<char>(id.begin(), id.end()).size(), 16u);
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 200u);
}

TEST(RentalTables, FactoryCopyOnFirstUseAndPricesKeptAsText) {
  test::HelperSandbox box;
  LoadSave saver(box.env());
  box.putResource("data/ru/_interface/lesa.json",
                  R"([{"id":1,"name":"Рама","price":45},{"id":2,"name":"Связь","price":8}])");
  box.putResource("data/ru/_interface/sections.json",
                  R"({"sectionBase":{"name":"Основание","items":[{"id":1,"count":4}]}})");
  {
    RentalTables t(box.env(), saver);
    ASSERT_EQ(t.LESA().size(), 2u);
    ASSERT_TRUE(box.document("lesa.json"));  // copied on first use
    // Index 1 is the element with id 2, the one whose price is looked up by id after the restart.
    t.LESA()[1].price = "150";
    ASSERT_TRUE(t.saveLesa());
    EXPECT_NE(box.document("lesa.json")->find("\"price\": \"150\""), std::string::npos);
    ASSERT_NE(t.sections().find("sectionBase"), nullptr);
  }
  RentalTables again(box.env(), saver);
  // The factory price was 8, so reading 150 shows that the user's copy now comes before the
  // factory one.
  EXPECT_EQ(again.LESA()[1].price, "150");
  EXPECT_EQ(elementPrice(again.LESA(), 2), 150);
}

TEST(RentalTables, AWrongShapeFallsBackToTheFactoryCopy) {
  test::HelperSandbox box;
  LoadSave saver(box.env());
  box.putResource("data/ru/_interface/lesa.json", R"([{"id":1,"name":"Рама","price":45}])");
  // Valid JSON of the wrong shape: an object where a list is expected. The single factory element
  // must be used in its place.
  box.putDocument("lesa.json", R"({"not":"a list"})");
  RentalTables t(box.env(), saver);
  EXPECT_EQ(t.LESA().size(), 1u);
}

// Reads the real data files from the source tree, not a sandbox. The kinds must come in the order
// of kKindKeys, and each element id they use must exist in the element table.
TEST(RentalTables, TheShippedFactoryTablesAreComplete) {
  const std::filesystem::path dir = std::filesystem::path(LIVENTA_SOURCE_DIR) / "data/ru/_interface";
  auto lesa = parseLesa(testsup::readFile(dir / "lesa.json"));
  auto kinds = parseSections(testsup::readFile(dir / "sections.json"));
  ASSERT_TRUE(lesa && kinds);
  // This has to stop the test on failure, since the loop below indexes twelve entries.
  ASSERT_EQ(kinds->kinds.size(), 12u);
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(kinds->kinds[i].first, kKindKeys[i]);
    for (const auto& e : kinds->kinds[i].second.items) EXPECT_NE(elementOf(*lesa, e.id), nullptr) << e.id;
  }
}

}  // namespace
}  // namespace app::rental
