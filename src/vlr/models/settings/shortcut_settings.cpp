/*
 * Passes shortcut and keyset calls through to one shared SettingsModel and re-emits that model's
 * signals under the same names. A call goes down through store_, the model's answer comes back
 * unchanged, and a change is heard here only when the model emits it. Nothing is cached, so two
 * reads in a row can differ if the model changed in between. store_ is used without a null check,
 * so the page needs a live model from construction on.
 */
#include "vlr/models/settings/shortcut_settings.h"

#include "vlr/models/settings/settings_model.h"

namespace vlr::models {

ShortcutSettings::ShortcutSettings(SettingsModel* store, QObject* parent) : QObject(parent), store_(store) {
    // Signal-to-signal connections: an emission of the model is repeated here with the same
    // arguments, whoever caused it. The methods below therefore emit nothing themselves; an emit
    // added there would sound beside the relayed one.
    connect(store_, &SettingsModel::shortcut_changed, this, &ShortcutSettings::shortcut_changed);
    connect(store_, &SettingsModel::keysets_changed, this, &ShortcutSettings::keysets_changed);
    connect(store_, &SettingsModel::active_keyset_changed, this, &ShortcutSettings::active_keyset_changed);
    connect(store_, &SettingsModel::language_changed, this, &ShortcutSettings::language_changed);
    connect(store_, &SettingsModel::settings_loaded, this, &ShortcutSettings::settings_loaded);
}

QVariantList ShortcutSettings::commands() const { return store_->commands(); }
QString ShortcutSettings::shortcut(const QString& name) const { return store_->shortcut(name); }
QVariantList ShortcutSettings::shortcuts(const QString& name) const { return store_->shortcuts(name); }
// The returned list is the model's own answer, not the passed sequence wrapped up here.
QVariantList ShortcutSettings::set_shortcut(const QString& name, const QString& sequence) {
    return store_->set_shortcut(name, sequence);
}
QVariantList ShortcutSettings::set_shortcuts(const QString& name, const QVariantList& sequences) {
    return store_->set_shortcuts(name, sequences);
}
QVariantList ShortcutSettings::add_shortcut(const QString& name, const QString& sequence) {
    return store_->add_shortcut(name, sequence);
}
QVariantList ShortcutSettings::remove_shortcut(const QString& name, const QString& sequence) {
    return store_->remove_shortcut(name, sequence);
}

QVariantList ShortcutSettings::available_keysets() const { return store_->available_keysets(); }
bool ShortcutSettings::apply_keyset(const QString& name) { return store_->apply_keyset(name); }
QString ShortcutSettings::active_keyset() const { return store_->active_keyset(); }
bool ShortcutSettings::is_keyset_modified() const { return store_->is_keyset_modified(); }
QString ShortcutSettings::active_keyset_display_name() const { return store_->active_keyset_display_name(); }
bool ShortcutSettings::save_current_as_keyset(const QString& name) { return store_->save_current_as_keyset(name); }
bool ShortcutSettings::delete_keyset(const QString& name) { return store_->delete_keyset(name); }
bool ShortcutSettings::is_builtin_keyset(const QString& name) const { return store_->is_builtin_keyset(name); }

QString ShortcutSettings::encode_shortcut(int key, int modifiers) const {
    return store_->encode_shortcut(key, modifiers);
}
QString ShortcutSettings::shortcut_display_text(const QString& sequence) const {
    return store_->shortcut_display_text(sequence);
}

}  // namespace vlr::models
