// SystemMotion: whether the desktop asks programs to calm their animations, as browsers tell
// pages through prefers-reduced-motion. GNOME keeps it in org.gnome.desktop.interface
// enable-animations (false: calm), which any program reads through the `gsettings` command;
// a desktop without that command or setting asks for nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace topten {

// A setting's value as `gsettings get SCHEMA KEY` prints it ("false\n"); none when unknown.
using SettingReader =
    std::function<std::optional<std::string>(const std::string& schema, const std::string& key)>;

bool DesktopPrefersReducedMotion(const SettingReader& read);

// `gsettings get` run without a shell; none when the command is missing, fails or has not
// answered within a second (the window must not wait on a stuck settings daemon).
std::optional<std::string> ReadGSetting(const std::string& schema, const std::string& key);

}  // namespace topten
