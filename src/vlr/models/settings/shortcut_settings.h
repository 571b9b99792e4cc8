// vlr/models/settings: the settings dialog's "Keyboard shortcuts" page.
//
// ShortcutSettings is the scene's face of the window's commands and their keys: the command table,
// the stored key sequences of each command, the built-in and the user's own shortcut sets, and the
// keys as the user reads them. The window's shortcuts, the tooltips' key labels and the shortcut
// editor all read it. It keeps nothing itself: the settings store holds the keys and the sets and
// saves every change; the page's signals follow the store's.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace vlr::models {

class SettingsModel;

class ShortcutSettings : public QObject {
    Q_OBJECT

public:
    // `store` outlives the page.
    explicit ShortcutSettings(SettingsModel* store, QObject* parent = nullptr);

public slots:
    // ---- commands and their keys --------------------------------------------------------------
    // The window's commands in the shortcut editor's order (see SettingsModel::commands).
    QVariantList commands() const;
    QString shortcut(const QString& name) const;
    QVariantList shortcuts(const QString& name) const;
    QVariantList set_shortcut(const QString& name, const QString& sequence);
    QVariantList set_shortcuts(const QString& name, const QVariantList& sequences);
    QVariantList add_shortcut(const QString& name, const QString& sequence);
    QVariantList remove_shortcut(const QString& name, const QString& sequence);

    // ---- shortcut sets ------------------------------------------------------------------------
    QVariantList available_keysets() const;
    bool apply_keyset(const QString& name);
    QString active_keyset() const;
    bool is_keyset_modified() const;
    QString active_keyset_display_name() const;
    bool save_current_as_keyset(const QString& name);
    bool delete_keyset(const QString& name);
    bool is_builtin_keyset(const QString& name) const;

    // ---- keyboard encoding --------------------------------------------------------------------
    QString encode_shortcut(int key, int modifiers) const;
    // A stored key sequence as the user reads it, in the interface's language ("Strg+Leertaste").
    QString shortcut_display_text(const QString& sequence) const;

signals:
    void shortcut_changed(const QString& name, const QVariantList& sequences);
    void keysets_changed();
    void active_keyset_changed(const QString& name, bool modified);
    // The interface's language changed: the keys' display texts read differently.
    void language_changed(const QString& language);
    // The store was read again from its file: every key may be different.
    void settings_loaded(const QVariantMap& settings);

private:
    SettingsModel* store_;
};

}  // namespace vlr::models
