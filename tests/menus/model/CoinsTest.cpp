/*
 * Checks that a coin account opens with 200 once, that the balance stops at INT_MAX, and that an
 * unusable price counts as 0 and is logged in quotes.
 */
#include <climits>

#include "menus/model/Coins.h"
#include "support/StoryTest.h"

using namespace quenby;

namespace {

using CoinBalance = tests::StoryTest;

TEST_F(CoinBalance, StartsAt200OnlyOnceAndNeverWrapsRound) {
    Coins::OpenAccount();
    EXPECT_EQ(Coins::Balance(), 200);
    Coins::Add(-200);
    // The balance is 0 here, so an opening that judged by the balance would pay out 200 again.
    Coins::OpenAccount();
    EXPECT_EQ(Coins::Balance(), 0);
    Coins::Add(INT_MAX);
    Coins::Add(INT_MAX);
    EXPECT_EQ(Coins::Balance(), INT_MAX);
}

TEST_F(CoinBalance, ABadPriceIsLoggedAndFree) {
    EXPECT_EQ(Coins::ReadPrice("15"), 15);
    for (const std::string price : {"-5", "ten", "", "99999999999"}) {
        EXPECT_EQ(Coins::ReadPrice(price), 0) << price;
        EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr('"' + price + '"')));
    }
}

}  // namespace
