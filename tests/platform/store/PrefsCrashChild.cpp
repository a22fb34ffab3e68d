// Writes frames into the store as fast as it can until it is killed. The test kills it at random
// moments and checks that the store holds one whole frame: argv[1] is the store file.

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/store/PrefsStore.h"

int main(int argc, char** argv) {
    if (argc < 2 || !PrefsStore::OpenFile(argv[1])) return 2;
    constexpr int kExtraKeys = 200;
    bool announced = false;
    for (int n = PrefsStore::GetInt("counter") + 1;; ++n) {
        PrefsStore::SetInt("counter", n);
        PrefsStore::SetString("text", "frame-" + std::to_string(n));
        for (int k = 0; k < kExtraKeys; ++k)
            PrefsStore::SetInt("extra_" + std::to_string(k), n);
        PrefsStore::SetString("blob", std::string(3000, static_cast<char>('a' + n % 26)));
        PrefsStore::CommitFrame();
        if (!announced) {
            // One frame is on disk: the parent starts its countdown from here.
            announced = write(STDOUT_FILENO, "r", 1) == 1;
        }
    }
}
