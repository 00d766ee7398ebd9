/*
 * Reads and writes per-user string settings through QSettings under fixed organisation and
 * application names, turning each backslash-separated key into QSettings groups with the value
 * name as the last part.
 */
#include "qt_settings_store.h"

#include <QSettings>

namespace keldor::qt {

namespace {

// QSettings separates groups with "/"; the stored key uses backslashes.
QString SettingName(const std::string& key, const std::string& name) {
  // For key "A\B" and name "File1" the setting path is "A/B/File1".
  return QString::fromStdString(key).replace('\\', '/') + '/' + QString::fromStdString(name);
}

}  // namespace

std::optional<std::string> QtSettingsStore::Read(const std::string& key, const std::string& name) {
  const QVariant value = QSettings("Torvane", "KELDOR").value(SettingName(key, name));
  // An absent setting gives nullopt, so callers can tell it apart from a stored empty text.
  if (!value.isValid()) return std::nullopt;
  return value.toString().toStdString();
}

void QtSettingsStore::Write(const std::string& key, const std::string& name, const std::string& value) {
  QSettings settings("Torvane", "KELDOR");
  settings.setValue(SettingName(key, name), QString::fromStdString(value));
}

}  // namespace keldor::qt
