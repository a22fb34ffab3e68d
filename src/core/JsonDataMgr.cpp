/*
 * Passes table loads straight to DataMgr; Init does nothing.
 */
#include "core/JsonDataMgr.h"

#include "core/DataMgr.h"

nlohmann::json JsonDataMgr::LoadTableJsonData(const std::string& name) {
    return DataMgr::LoadTableJsonData(name);
}

void JsonDataMgr::Init() {}
