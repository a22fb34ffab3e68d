#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The files the local service simulators keep their own state in (the cash-out balance, the store's
// unfinished purchases), written whole or not at all.
namespace SimulatorFile {

// The file's text; nullopt when there is no such file.
std::optional<std::string> Read(const std::filesystem::path& file);
// Writes through a temporary file, synced, and a rename, so the file is always whole. False on failure.
bool WriteWhole(const std::filesystem::path& file, const std::string& text);
// Moves a damaged file aside (its name gets ".broken-<seconds>"); returns the new path.
std::filesystem::path MoveAside(const std::filesystem::path& file);

}  // namespace SimulatorFile
