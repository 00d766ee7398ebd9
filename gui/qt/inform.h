// How widgets show an information message (OK button): through the main
// window's prompt, which tests replace with a scripted one.
#pragma once

#include <QString>

#include <functional>

namespace keldor::qt {

using Inform = std::function<void(const QString& text)>;

}  // namespace keldor::qt
