#include "money/LocalZorbit.h"

std::unique_ptr<LocalZorbit>& LocalZorbit::Holder() {
    static std::unique_ptr<LocalZorbit> holder;
    return holder;
}

void LocalZorbit::Init() {
    if (!Holder()) Holder() = std::make_unique<LocalZorbit>();
}

LocalZorbit* LocalZorbit::Instance() {
    return Holder().get();
}

void LocalZorbit::Shutdown() {
    Holder().reset();
}
