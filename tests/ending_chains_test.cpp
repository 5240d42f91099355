// The money, the wife's return and the final screen; the item list on the way.
// Each chain is a table of steps (see support/replay.h).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "chain_routes.h"
#include "quoted_pictures.h"
#include "script/home_page.h"

using namespace advlib;
using namespace quoted;
using namespace replay;
using namespace routes;

namespace {

// ====================================================================
// Money and ending
// ====================================================================

const std::vector<Line> kWifeLines{
    {200, 400, "    <<< いつの間にか妻が帰っていました！ >>>"},
    {200, 800, "妻「その、お金をどうする気？」"},
    {200, 1200, "私「．．．．．．」"},
    {200, 1700, "妻「キャー！　何で流しの戸がこわれてるの。」"},
    {200, 2100, "妻「キャー！　何で枕が引き裂かれてるの。」"},
    {200, 2500, "妻「キャー！　何でチーズケーキが無くなってるの！」"},
    {200, 2900, "妻「○×☆★▼□§＠∞∞∞！！！！！！。」"},
    {200, 3400, "妻「来月から、３ヶ月はこづかい無しです！　　いいわね！！」"},
    {200, 4000, "私「．．．．．．」"},
    {200, 4500, "    ［ヒント：yesと入力した方がいいですよ。］"},
};

const std::vector<Line> kFinalLines{
    {200, 3800, "※下記のホームページから、次作品等もダウンロードできます。"},
    {200, 4100, "  是非、一度見に来てください。"},
    {800, 4500, script::kHomePage},
};

// The last number of a row is the scene it leads to. Only yes has one, 991; the rows with 0 answer
// and stay, so the chain below can give look, no and use knife one after another before yes.
std::vector<RowIs> WifeRows() {
    return {{0, "look", "目の前に鬼神が立っています。", 0},
            {1, "yes", "はい．．．．．", 991},
            {2, "use knife", "無駄です。妻は合気道三段です。", 0},
            {3, "no", "バシッ！　殴られました。", 0}};
}

// From view 110 to the money, the wife and the final screen.
std::vector<Step> MoneyToFinalScreen(const std::string& items) {
    // There is no Start() in front: the caller must have brought the game to view 110, holding
    // exactly what items says. The steps down to the final screen are checked against that same
    // string, since nothing is picked up or lost on the way.
    std::vector<Step> steps{
        Key(kKeyDown, kTurnBack, items).Scene(130),
        Type("read picturebook", kFoundMoney, items)
            .Scene(139)
            .Exits(0, 0, 0, 0)
            .Clears(1)
            .Draws(54)
            .Only({{0, "look money", "この金があれば、豪遊できます。　^O^)/", 0},
                   {1, "take money", "いただきまーす！", 990},
                   {2, "look", "ヘソクリ(money)があります。", 0}}),
    };
    // The four exits of 139 are 0, so no arrow may lead out of it. The same round is played again
    // in 990 and 991.
    for (std::int16_t key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown}) steps.push_back(Ignored(key, items).Scene(139));
    // no and use knife belong to the wife's rows and must be refused before she comes. take money
    // is last because it replaces the rows: after it the money commands are refused in their turn.
    steps.insert(steps.end(), {
                                  Answer("look money", "この金があれば、豪遊できます。　^O^)/", items),
                                  Answer("look", "ヘソクリ(money)があります。", items),
                                  Refused("no", items),
                                  Refused("use knife", items),
                                  Type("take money", "", items)
                                      .Scene(990)
                                      .Box()
                                      .Clears(1)
                                      .Draws(0)
                                      .Exits(0, 0, 0, 0)
                                      .Only(WifeRows())
                                      .Prints(kWifeLines),
                              });
    for (std::int16_t key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown}) steps.push_back(Ignored(key, items).Scene(990));
    // no is answered but settles nothing; yes has to be the last line here, as it moves on to 991
    // and leaves no rows at all.
    steps.insert(steps.end(), {
                                  Answer("look", "目の前に鬼神が立っています。", items),
                                  Answer("no", "バシッ！　殴られました。", items),
                                  Answer("use knife", "無駄です。妻は合気道三段です。", items),
                                  Refused("take money", items),
                                  Refused("look money", items),
                                  Type("yes", "はい．．．．．", items)
                                      .Scene(991)
                                      .Clears(1)
                                      .Draws(32)
                                      .Exits(0, 0, 0, 0)
                                      .Only({})
                                      .Prints(kFinalLines, 12),
                              });
    for (std::int16_t key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown}) steps.push_back(Ignored(key, items).Scene(991));
    // With no rows left in 991 these lines are refused, even the yes that worked one scene
    // earlier.
    for (const char* line : {"yes", "no", "look", "use knife", "take money", "back", "look money"}) {
        steps.push_back(Refused(line, items));
    }
    // A new game must bring the opening rows back in place of the empty set. It also leaves the
    // chain at view 110 with nothing held, so the chain can be played again straight after itself
    // with items empty.
    steps.push_back(Start().Only({{0, "look"},
                                  {1, "look door"},
                                  {2, "look calender"},
                                  {3, "open door"},
                                  {4, "move calender"},
                                  {5, "kick door"},
                                  {6, "move door"},
                                  {7, "take calender"}}));
    return steps;
}

// before and items have to agree: items is the list that before() leaves, one name a line with
// \r\n after each, and the money chain is checked against it from its first step.
struct EndingCase {
    const char* name;
    std::vector<Step> (*before)();  // from a new game back to view 110
    std::string items;
};

std::vector<Step> NothingDone() { return {Start()}; }
std::vector<Step> KnifeOnly() { return Chain({{Start()}, KnifeLeg(kNone, "knife\r\n")}); }

// GoogleTest finds this by the argument's type and prints the case's name instead of the bytes of
// the struct.
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class MoneyAndEnding : public Chains, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(MoneyAndEnding, TellsTheSameEndWhateverWasDoneBefore) {
    const EndingCase& c = GetParam();
    Play(Chain({c.before(), MoneyToFinalScreen(c.items)}));
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].title, "妻の声");
    EXPECT_EQ(window.boxes[0].text, "「あなた、何してるの！」");
    EXPECT_EQ(window.boxes[0].icon, BoxIcon::Warning);
    // The take money step ends with an empty message line, so this state shows only while the box
    // is open: the answer is cleared afterwards, and so is the picture, which the step clears
    // once.
    EXPECT_EQ(window.messageAtBox[0], "いただきまーす！") << "the box opens over the answer to take money";
    EXPECT_GT(window.drawnAtBox[0], 0u) << "and over the money still on the picture";
    EXPECT_EQ(window.items, "") << "a new game starts with empty pockets";

    // A second game: the box comes once more for its one "take money".
    Play(MoneyToFinalScreen(""));
    // The window keeps its record from the first Play, so one box from each game makes 2.
    EXPECT_EQ(window.boxes.size(), 2u);
}

// The lambda ends each test's name with the case's name, so the names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, MoneyAndEnding,
                         ::testing::Values(EndingCase{"NoItem", NothingDone, ""},
                                           EndingCase{"KnifeOnly", KnifeOnly, "knife\r\n"},
                                           EndingCase{"AllItems", AllItems, kAllItems}),
                         [](const auto& info) { return std::string(info.param.name); });

using Ending = Chains;

TEST_F(Ending, YesStillLeadsOnAfterNo) {
    Play({
        Start(),
        Key(kKeyDown, kTurnBack, kNone).Scene(130),
        Type("read picturebook", kFoundMoney, kNone).Scene(139),
        Type("take money", "", kNone).Scene(990).Box(),
        Answer("no", "バシッ！　殴られました。", kNone),
        Answer("no", "バシッ！　殴られました。", kNone),
        Type("yes", "はい．．．．．", kNone).Scene(991).Prints(kFinalLines, 12),
    });
}

// ====================================================================
// Items
// ====================================================================

enum class Pickup { kKnife, kBlue, kRed, kYellow };

// order and lists run in parallel: lists[i] is the whole list after order[i], so lists needs at
// least as many entries as order.
struct PickupOrder {
    const char* name;
    std::vector<Pickup> order;
    std::vector<std::string> lists;  // the item list after each pickup
};

void PrintTo(const PickupOrder& c, std::ostream* os) { *os << c.name; }

class ItemList : public Chains, public ::testing::WithParamInterface<PickupOrder> {};

// Each item has a fixed place in the list: red_key, blue_key, yellow_key, knife from the top. With
// the knife found first and the blue key second, the list reads blue_key, then knife.
TEST_P(ItemList, FollowsTheSlotsNotTheOrderFound) {
    const PickupOrder& c = GetParam();
    std::vector<Step> steps{Start()};
    std::string held = kNone;
    for (std::size_t i = 0; i < c.order.size(); ++i) {
        const std::string& after = c.lists[i];
        // Each leg is joined to the end of one long game and told the list it starts with and the
        // list it must end with. The table puts the legs in different orders, so each has to
        // finish where the next can begin.
        switch (c.order[i]) {
            case Pickup::kKnife: steps = Chain({steps, KnifeLeg(held, after)}); break;
            case Pickup::kBlue: steps = Chain({steps, BlueKeyLeg(held, after)}); break;
            case Pickup::kRed: steps = Chain({steps, RedKeyLeg(held, after)}); break;
            case Pickup::kYellow: steps = Chain({steps, YellowKeyLeg(held, after)}); break;
        }
        held = after;
    }
    Play(steps);
}

// In RedKnifeYellowBlue the yellow key is found third but goes in above the knife, and the blue
// key, found last, lands second. The three full orders end in the same kAllItems; BlueRed stops
// after two legs.
INSTANTIATE_TEST_SUITE_P(
    Table, ItemList,
    ::testing::Values(
        PickupOrder{"KnifeBlueRedYellow",
                    {Pickup::kKnife, Pickup::kBlue, Pickup::kRed, Pickup::kYellow},
                    {"knife\r\n", "blue_key\r\nknife\r\n", "red_key\r\nblue_key\r\nknife\r\n", kAllItems}},
        PickupOrder{"RedKnifeYellowBlue",
                    {Pickup::kRed, Pickup::kKnife, Pickup::kYellow, Pickup::kBlue},
                    {"red_key\r\n", "red_key\r\nknife\r\n", "red_key\r\nyellow_key\r\nknife\r\n", kAllItems}},
        PickupOrder{"KnifeYellowBlueRed",
                    {Pickup::kKnife, Pickup::kYellow, Pickup::kBlue, Pickup::kRed},
                    {"knife\r\n", "yellow_key\r\nknife\r\n", "blue_key\r\nyellow_key\r\nknife\r\n", kAllItems}},
        PickupOrder{"BlueRed", {Pickup::kBlue, Pickup::kRed}, {"blue_key\r\n", "red_key\r\nblue_key\r\n"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
