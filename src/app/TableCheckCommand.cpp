#include "app/TableCheckCommand.h"

#include <ostream>

#include "core/CoreTableRules.h"
#include "core/TableCheck.h"
#include "platform/engine/Engine.h"

int RunTableCheck(const std::filesystem::path& assetsDir, std::ostream& out) {
    // The rules read tables through Resources, which belongs to the running engine.
    Engine engine(Engine::Settings{assetsDir});
    TableCheck::ClearRules();
    RegisterAllTableRules();
    const int problems = TableCheck::RunAll(out);
    return problems == 0 ? 0 : 1;
}
