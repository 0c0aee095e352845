#include "check_box_controller.h"

void CheckBoxController::updateValue()
{
    m_value = !m_value;
    Q_EMIT valueChanged();
}
