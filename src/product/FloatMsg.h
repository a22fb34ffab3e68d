#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RoutineHandle.h"

class AnimationPlayer;
class Text;

namespace ProductReward {

// The two-line redemption ticker of the product-prize screen: every three seconds a line slides in with
// "<name> successfully redeemed <prize>" (in the player's language), alternating between the head and the tail line. It starts with
// made-up redemptions (two for each name of the name table, shuffled); the player's own wins are pushed in
// right behind the message about to be shown. When the queue runs dry it is filled again, so the ticker
// keeps running as long as the screen is open.
class FloatMsg : public Behaviour {
public:
    static constexpr float kPopSeconds = 3.0f;
    static constexpr int moneyStartIndex = 79;
    static constexpr int moneyEndIndex = 85;
    static constexpr int pointMoneyID = 86;

    // Scene settings: "headText", "tailText" (the two lines, each with an AnimationPlayer on its object
    // playing "Appear" and "DisAppear").
    void Read(const ComponentData& data) override;
    void Start() override;

    void InitContent();
    // A made-up prize in its colour.
    std::string GetRandomContent() const;
    std::string GetRandomMoney() const;
    // The player's own win; a moneyID of 86 is the points prize.
    static std::string GetUserContent(int productID, int moneyID);
    // A line of the ticker: who redeemed which prize.
    static std::string Redeemed(const std::string& name, const std::string& prize);
    // Shows the message right after the one about to be shown.
    void PopText(const std::string& content);

    const std::vector<std::string>& contentList() const { return mContentList; }
    int state = 1;

    const std::vector<int> randomProductList = {1, 2, 2, 3, 3, 3, 3, 3, 4, 7, 7, 8, 8, 8, 8, 8, 9, 9};
    const std::vector<int> weightMoneyList = {30, 10, 20, 5, 1, 20, 10};

    Handle<Text> headText;
    Handle<Text> tailText;

private:
    Routine IPopTimer();
    void FillWithMadeUpMessages();
    void PlayAppear(Text* line);
    void PlayDisAppear(Text* line);
    void StartTimerIfIdle();

    std::vector<std::string> mContentList;
    RoutineHandle popTimer;
};

}  // namespace ProductReward
