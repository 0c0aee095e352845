#include "account_controller.h"

#include "controller/persistence_controller.h"

void AccountController::onInit()
{
    m_userInfo = ServiceRegistry::find<PersistenceController>().getUserInfo().value_or(QString());
    Q_EMIT userInfoChanged();
}
