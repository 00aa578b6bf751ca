// The toolkit's options set apart, and the lone file argument that opens in the window.
#include "window_common/file_to_open.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "platform/utf8_path.h"

namespace window_common {

namespace {

// QGuiApplication's and QApplication's options that take a value, and those that take none.
constexpr std::array<std::string_view, 11> kOptionsWithValue{
    "-style",         "-stylesheet", "-platform",        "-platformpluginpath",
    "-platformtheme", "-plugin",     "-qwindowgeometry", "-qwindowicon",
    "-qwindowtitle",  "-session",    "-display"};
constexpr std::array<std::string_view, 3> kOptionsAlone{"-reverse", "-widgetcount", "-nograb"};

template <std::size_t N>
bool IsOneOf(std::string_view argument, const std::array<std::string_view, N>& options) {
  return std::ranges::find(options, argument) != options.end();
}

// `-style=Fusion` as well as `-style Fusion`.
bool IsOptionWithItsValue(std::string_view argument) {
  const std::size_t equals = argument.find('=');
  return equals != std::string_view::npos && IsOneOf(argument.substr(0, equals), kOptionsWithValue);
}

}  // namespace

std::vector<std::string_view> WithoutToolkitOptions(std::span<const std::string_view> arguments) {
  std::vector<std::string_view> rest;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string_view argument = arguments[index];
    if (IsOneOf(argument, kOptionsWithValue) && index + 1 < arguments.size()) {
      ++index;
    } else if (!IsOneOf(argument, kOptionsAlone) && !IsOptionWithItsValue(argument)) {
      rest.push_back(argument);
    }
  }
  return rest;
}

Launch LaunchOf(std::span<const std::string_view> arguments,
                std::span<const std::string_view> command_names) {
  const std::vector<std::string_view> rest = WithoutToolkitOptions(arguments);
  if (rest.empty()) {
    return {Launch::Kind::kWindow, std::nullopt};
  }
  const std::string_view argument = rest.front();
  // With the toolkit's options, only the window takes them: the command line would refuse them.
  if (rest.size() != 1 || argument.empty() || argument.starts_with('-') ||
      std::ranges::find(command_names, argument) != command_names.end()) {
    return {Launch::Kind::kCommandLine, std::nullopt};
  }
  std::filesystem::path file = platform::PathFromUtf8(argument);
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) {
    return {Launch::Kind::kFolder, file};
  }
  if (!std::filesystem::exists(file, error)) {
    return {Launch::Kind::kNoSuchFile, file};
  }
  return {Launch::Kind::kWindow, file};
}

}  // namespace window_common
