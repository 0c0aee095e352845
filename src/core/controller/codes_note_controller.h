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

Q_SIGNALS:
    void codesChanged();

protected:
    QList<CodeNoteBean> m_codes;
};
