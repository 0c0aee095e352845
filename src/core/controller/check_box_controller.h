#pragma once

#include "main/service_registry.h"

// The shared "delete local files too" check box of the delete-confirmation dialogs.
class CheckBoxController : public Service
{
    Q_OBJECT
    Q_PROPERTY(bool value READ value NOTIFY valueChanged)
public:
    using Service::Service;

    bool value() const { return m_value; }
    Q_INVOKABLE void updateValue();
    // The delete-task dialog starts ticked each time it is built.
    Q_INVOKABLE void setValue(bool value);

Q_SIGNALS:
    void valueChanged();

private:
    bool m_value = false;
};
