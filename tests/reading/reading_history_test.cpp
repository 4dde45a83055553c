#include "reading/reading_history.h"

#include <gtest/gtest.h>

namespace cp {
namespace {

ReadingPlace Place(int code, const char* heading, bool inSearch = false) { return {*Code::FromItem(code), {heading}, inSearch}; }

TEST(ReadingHistory, GoesBackAndForwardThroughTheVisitedPlaces) {
    ReadingHistory history;
    EXPECT_FALSE(history.Back());
    history.Visit(Place(0, "Art. 1"));
    history.Visit(Place(0, "Art. 121", true));
    history.Visit(Place(1, "Art. 41"));
    EXPECT_EQ(history.Back(), Place(0, "Art. 121", true));
    EXPECT_EQ(history.Back(), Place(0, "Art. 1"));
    EXPECT_FALSE(history.Back());
    EXPECT_EQ(history.Forward(), Place(0, "Art. 121", true));
    EXPECT_EQ(history.Forward(), Place(1, "Art. 41"));
    EXPECT_FALSE(history.Forward());
}

TEST(ReadingHistory, AVisitAfterGoingBackDropsThePlacesAhead) {
    ReadingHistory history;
    history.Visit(Place(0, "A"));
    history.Visit(Place(0, "B"));
    history.Back();
    history.Visit(Place(0, "C"));
    EXPECT_FALSE(history.CanGoForward());
    EXPECT_EQ(history.Back(), Place(0, "A"));
}

TEST(ReadingHistory, ThePlaceShownAgainCountsOnce) {
    ReadingHistory history;
    history.Visit(Place(0, "A"));
    history.Visit(Place(0, "A"));
    EXPECT_FALSE(history.CanGoBack());
    history.Visit(Place(0, "A", true));
    EXPECT_TRUE(history.CanGoBack());
}

TEST(ReadingHistory, GoingBackAndForwardReturnsToThePositionKeptForEachPlace) {
    ReadingHistory history;
    history.Visit(Place(0, "A"));
    history.KeepPosition(340);
    history.Visit(Place(0, "B"));
    history.KeepPosition(25);
    EXPECT_EQ(history.Back()->position, 340);
    history.KeepPosition(400);  // the reader scrolled on before going forward
    EXPECT_EQ(history.Forward()->position, 25);
    EXPECT_EQ(history.Back()->position, 400);
}

TEST(ReadingHistory, TheSameHeadingAtAnotherPositionIsAPlaceOfItsOwn) {
    ReadingHistory history;
    history.Visit(Place(0, "A"));
    history.KeepPosition(120);
    ReadingPlace further = Place(0, "A");
    further.position = 900;
    history.Visit(further);
    ASSERT_TRUE(history.CanGoBack());
    EXPECT_EQ(history.Back()->position, 120);
}

TEST(ReadingHistory, KeepingAPositionBeforeAnyVisitChangesNothing) {
    ReadingHistory history;
    history.KeepPosition(50);
    EXPECT_EQ(history.Current(), nullptr);
}

}  // namespace
}  // namespace cp
