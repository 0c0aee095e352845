#include "codes_note_controller.h"

#include "controller/persistence_controller.h"

void CodesNoteController::onInit()
{
    m_codes = ServiceRegistry::find<PersistenceController>().getCodes();
    Q_EMIT codesChanged();
}
