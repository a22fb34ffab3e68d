#pragma once

#include <nlohmann/json.hpp>
#include <string>

// The lucky-draw screen's table loader. It reads tables exactly as DataMgr does.
class JsonDataMgr {
public:
    // Same as DataMgr::LoadTableJsonData.
    static nlohmann::json LoadTableJsonData(const std::string& name);
    // Loads "DazoZeva_LuckyDraw" once the lucky-draw prize pools exist; nothing to load before that.
    static void Init();
};
