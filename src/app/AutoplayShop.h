#pragma once

class AutoplayBot;

// The bot's shopping and money screens, played as a person would: with an empty purse it taps the board
// now and then and takes the coin offer's video; now and then it opens the big shop and buys the first
// pack, confirming on the store's sheet (the store simulator charges nothing), a player who has bought
// before soon after the start; a dry purse is tapped a few times in a row, the first coin offers waved
// away; a money user now and then opens the redeem panel, presses each of its
// buttons in turn (the fruit collection, the goals, the cash-out), closes what they open and then the
// panel. Every press is a pointer click through the bot.
class AutoplayShop {
public:
    static constexpr double kMinShopGap = 300.0;
    static constexpr double kMaxShopGap = 600.0;
    // The first visit of a player who has bought before.
    static constexpr double kMinPayerShopGap = 20.0;
    static constexpr double kMaxPayerShopGap = 45.0;
    static constexpr double kMinRedeemGap = 60.0;
    static constexpr double kMaxRedeemGap = 150.0;
    // A person who keeps running dry plays the free coins for a while, then taps the empty purse for
    // the coin offer: this long after the purse was first found empty.
    static constexpr double kEmptyPurseTapGap = 60.0;
    // The dry board is tapped this often in a row: what answers the first taps (the coin offer) is
    // waved away, the last answer is taken (the offer's video, or the lucky-draw invitation a money
    // player's third dry tap on a board brings).
    static constexpr int kDryTaps = 3;

    // Answers the shop and money panels on screen; true while one holds the bot's attention.
    bool HandlePanels(AutoplayBot& bot, double now);
    // With the board clear: opens the shop or the redeem panel when their time has come.
    bool OpenNowAndThen(AutoplayBot& bot, double now);

private:
    // Only a visit made to buy buys; a look at the shop from the bot's tour only looks.
    bool mBought = true;
    // The redeem panel's buttons pressed in this visit.
    int mRedeemStep = 0;
    double mNextShop = -1.0;
    double mNextRedeem = -1.0;
    double mNextEmptyTap = -1.0;
    // Answers to dry taps still to wave away.
    int mOffersToDecline = 0;
    int mDryTapsLeft = 0;
};
