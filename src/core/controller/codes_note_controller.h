#pragma once

#include "bean/code_note_bean.h"
#include "main/service_registry.h"

#include <QList>

// The pairing codes this device connected with, most recent first, one entry per code.
class CodesNoteController : public Service
{
    Q_OBJECT
    Q_PROPERTY(QList<CodeNoteBean> codes READ codes NOTIFY codesChanged)
public:
    using Service::Service;

    // Loads the list from the store.
    void onInit() override;

    const QList<CodeNoteBean> &codes() const { return m_codes; }

    // Puts the code at the front, replacing an older entry of the same code, and saves.
    void addCode(const QString &code, const QString &deviceName, const QString &deviceBrand);
    // The three most recent entries.
    QList<CodeNoteBean> getFirstThreeCode() const { return m_codes.mid(0, 3); }
    void clear();

Q_SIGNALS:
    void codesChanged();

private:
    void save();

    QList<CodeNoteBean> m_codes;
};
