/*
 * Runs a queue of redemption messages through two text lines that take turns appearing and
 * disappearing. Start fills the queue with made-up messages and starts a routine that shows the
 * front message, removes it and waits. PopText puts further messages into the same queue and
 * restarts the routine if it has ended. Names, colours and money values are looked up through
 * ProductRewardCtrl and the reward pool, with fallbacks when they are not there.
 */
#include "product/FloatMsg.h"

#include <algorithm>

#include "core/DataMgr.h"
#include "money/MoneyFormat.h"
#include "platform/clock/Random.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/animation/AnimationPlayer.h"
#include "product/ProductRewardCtrl.h"
#include "ui/LanguageCtrl.h"
#include "ui/TextKeys.h"

namespace ProductReward {

namespace {

// Reward ids count from 1, so id 79 reads entry 78; an id outside the list gives "0.00".
std::string RewardValueText(int rewardID) {
    if (rewardID < 1 || rewardID > static_cast<int>(DataMgr::s_RewardPoolList.size())) return "0.00";
    return MoneyFormat::Decimals2(DataMgr::s_RewardPoolList[static_cast<size_t>(rewardID - 1)].m_Value);
}

std::string ColorOf(int productID) {
    const ProductRewardCtrl* ctrl = ProductRewardCtrl::sInstance;
    const CProduct* product = ctrl ? ctrl->FindProduct(productID) : nullptr;
    return product ? product->colorStr : "#FFFFFF";
}

std::string NameOf(int productID) {
    const ProductRewardCtrl* ctrl = ProductRewardCtrl::sInstance;
    const CProduct* product = ctrl ? ctrl->FindProduct(productID) : nullptr;
    return product && product->HasName() ? LanguageCtrl::GetWordByKey(product->nameID) : std::string();
}

std::string Colored(int productID, const std::string& text) {
    return "<color=" + ColorOf(productID) + ">" + text + "</color>";
}

// The player types the name; markup in it must not change how the line is drawn.
std::string PlainName(std::string name) {
    std::erase_if(name, [](char c) { return c == '<' || c == '>'; });
    return name;
}

}  // namespace

void FloatMsg::Read(const ComponentData& data) {
    headText = data.GetRef<Text>("headText");
    tailText = data.GetRef<Text>("tailText");
}

void FloatMsg::Start() {
    InitContent();
}

void FloatMsg::InitContent() {
    FillWithMadeUpMessages();
    StartTimerIfIdle();
}

// Adds nothing without the controller or with an empty name list, and IPopTimer then ends.
void FloatMsg::FillWithMadeUpMessages() {
    const ProductRewardCtrl* ctrl = ProductRewardCtrl::sInstance;
    if (!ctrl) return;
    std::vector<std::string> made;
    for (const std::string& name : ctrl->nameList) {
        for (int twice = 0; twice < 2; ++twice) made.push_back(Redeemed(name, GetRandomContent()));
    }
    Random::Shuffle(made);
    mContentList.insert(mContentList.end(), made.begin(), made.end());
}

std::string FloatMsg::GetRandomContent() const {
    // Repeated entries act as weights: product 8 fills 5 of the 18 places, product 1 only one.
    const int p = randomProductList[static_cast<size_t>(Random::Range(0, static_cast<int>(randomProductList.size())))];
    if (p == ProductRewardCtrl::PRODUCT_CASH) return GetRandomMoney();
    return Colored(p, NameOf(p));
}

std::string FloatMsg::GetRandomMoney() const {
    // Positions 0 to 6 of the weight list stand for reward ids 79 to 85, so the list's length must
    // match that range.
    const int i = ProductRewardCtrl::GetRandomIndex(weightMoneyList);
    return "<color=" + ColorOf(ProductRewardCtrl::PRODUCT_CASH) + "> $" + RewardValueText(moneyStartIndex + i) + "</color>";
}

std::string FloatMsg::GetUserContent(int productID, int moneyID) {
    ProductRewardCtrl* ctrl = ProductRewardCtrl::sInstance;
    const std::string name = ctrl ? PlainName(ctrl->GetUserName()) : std::string();
    // The points prize is recognised by its money id, which overrides whatever product was passed
    // in.
    if (moneyID == pointMoneyID) productID = ProductRewardCtrl::PRODUCT_POINTS;
    if (productID != ProductRewardCtrl::PRODUCT_CASH) return Redeemed(name, Colored(productID, NameOf(productID)));
    return Redeemed(name, "<color=" + ColorOf(ProductRewardCtrl::PRODUCT_CASH) + "> $" + RewardValueText(moneyID) + "</color>");
}

// Both placeholders are filled in one pass over the language's text, so a name that reads "$prize"
// stays the name.
std::string FloatMsg::Redeemed(const std::string& name, const std::string& prize) {
    // Inserted text is not scanned again, as at moves only through the template. Other bytes are
    // copied one by one, which leaves multi-byte characters intact.
    const std::string text = LanguageCtrl::GetWordByKey(TextKeys::kRedeemedBy);
    std::string line;
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, TextKeys::kNamePlaceholder.size(), TextKeys::kNamePlaceholder) == 0) {
            line += name;
            at += TextKeys::kNamePlaceholder.size();
        } else if (text.compare(at, TextKeys::kPrizePlaceholder.size(), TextKeys::kPrizePlaceholder) == 0) {
            line += prize;
            at += TextKeys::kPrizePlaceholder.size();
        } else {
            line += text[at++];
        }
    }
    return line;
}

void FloatMsg::PopText(const std::string& content) {
    // The front message keeps its turn. Pushing X and then Y onto [A, B] gives [A, Y, X, B], so
    // the newest win comes first after A.
    if (mContentList.empty())
        mContentList.push_back(content);
    else
        mContentList.insert(mContentList.begin() + 1, content);
    StartTimerIfIdle();
}

void FloatMsg::StartTimerIfIdle() {
    // One routine at a time: a second would drain the queue twice as fast. While the component is
    // inactive, messages are only queued.
    if (popTimer.IsRunning() || mContentList.empty() || !isActiveAndEnabled()) return;
    popTimer = StartRoutine(IPopTimer());
}

Routine FloatMsg::IPopTimer() {
    while (true) {
        if (mContentList.empty()) FillWithMadeUpMessages();
        if (mContentList.empty()) co_return;
        Text* head = headText.Get();
        Text* tail = tailText.Get();
        // state 1 means the head line is next, so the first message goes there.
        if (state == 1) {
            if (head) head->SetText(mContentList.front());
            PlayAppear(head);
            PlayDisAppear(tail);
            state = 0;
        } else {
            if (tail) tail->SetText(mContentList.front());
            PlayAppear(tail);
            PlayDisAppear(head);
            state = 1;
        }
        // Removed before the wait, so during it the front is the next message, as PopText expects.
        mContentList.erase(mContentList.begin());
        co_await WaitSeconds{kPopSeconds};
    }
}

void FloatMsg::PlayAppear(Text* line) {
    if (!line) return;
    if (AnimationPlayer* ani = line->gameObject()->GetComponent<AnimationPlayer>()) ani->Play("Appear");
}

void FloatMsg::PlayDisAppear(Text* line) {
    if (!line) return;
    if (AnimationPlayer* ani = line->gameObject()->GetComponent<AnimationPlayer>()) ani->Play("DisAppear");
}

}  // namespace ProductReward
