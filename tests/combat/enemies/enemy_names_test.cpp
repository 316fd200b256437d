// Random enemy names from the text resource "EnemyNames.txt": LF and CR LF
// line ends, empty pieces drawn again, and the missing-list line.
#include <gtest/gtest.h>

#include <set>

#include "combat/enemies/enemy_actions.h"
#include "combat/enemy_scene.h"

namespace {

using enemy_scene::EnemyScene;
using kravok::split_enemy_names;

// Names are drawn from the pieces that split_enemy_names cuts out of a text. Carriage return and
// line feed each end a piece, so a text with n such bytes gives n + 1 pieces: "Rex\r\nVik\r\n" has
// four and gives five, three of them empty. Spaces are kept.
TEST(EnemyNamesSplit, EveryLineEndMakesAPiece) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"", {""}},
        {"Rex", {"Rex"}},
        {"Rex\nVik\n", {"Rex", "Vik", ""}},
        {"Rex\r\nVik\r\n", {"Rex", "", "Vik", "", ""}},
        {"\r\n\r\n", {"", "", "", "", ""}},
        {"Rex\rVik", {"Rex", "Vik"}},
        {"  Big Tony \n", {"  Big Tony ", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(split_enemy_names(c.text), c.pieces);
    }
    // Bytes other than line ends are names' own, NUL included.
    EXPECT_EQ(split_enemy_names(std::string("N\0l\nX", 5)),
              (std::vector<std::string>{std::string("N\0l", 3), "X"}));
}

// The enemy is started before each test swaps in its own list and calls GetRandomName directly.
struct EnemyNamesTest : ::testing::Test {
    EnemyScene scene;
    kravok::EnemyAI* ai = nullptr;
    void SetUp() override {
        ai = &scene.add_enemy({5, 0, 0});
        ai->sightDistance = 0;
        scene.run_frames(1);
    }
};

TEST_F(EnemyNamesTest, EmptyPiecesAreDrawnAgain) {
    // This text splits into seven pieces, five of them empty. Over 200 draws both names are
    // practically certain to appear, and a single empty piece let through would add a third entry
    // to the set.
    ai->enemyNamesList = std::make_shared<const std::string>("Rex\r\nVik\r\n\r\n");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(ai->GetRandomName());
    EXPECT_EQ(seen, (std::set<std::string>{"Rex", "Vik"}));
}

TEST_F(EnemyNamesTest, OnlyLineEndsGiveAnEmptyName) {
    // With five pieces and all of them empty, drawing again could go on for ever; the call has to
    // end and return an empty name.
    ai->enemyNamesList = std::make_shared<const std::string>("\n\n\r\n");
    EXPECT_EQ(ai->GetRandomName(), "");
    ai->enemyNamesList = std::make_shared<const std::string>("");
    EXPECT_EQ(ai->GetRandomName(), "");
}

TEST_F(EnemyNamesTest, AMissingListIsLoggedAndGivesNoName) {
    engine::LogCapture log;
    ai->enemyNamesList.reset();
    EXPECT_EQ(ai->GetRandomName(), "");
    EXPECT_TRUE(log.contains(
        "no list of names was found, please create 'EnemyNames.txt' that contains a list of "
        "enemy names"));
}

TEST_F(EnemyNamesTest, AnEnemyPicksItsNameAtStart) {
    // A second enemy is needed because the fixture's own has already started. The name is picked
    // on the first frame, so the flag and the list are set before it runs.
    kravok::EnemyAI& named = scene.add_enemy({7, 0, 0});
    named.pickARandomName = true;
    named.enemyNamesList = std::make_shared<const std::string>("Brute\n");
    scene.run_frames(1);
    EXPECT_EQ(named.enemyName, "Brute");
}

}  // namespace
