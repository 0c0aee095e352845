/*
 * Holds one flag: updateValue flips it, and setValue changes it only when the value differs.
 */
#include "check_box_controller.h"

void CheckBoxController::updateValue()
{
    m_value = !m_value;
    Q_EMIT valueChanged();
}

void CheckBoxController::setValue(bool value)
{
    if (m_value == value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
}
