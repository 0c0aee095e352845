#include "note_controller.h"

#include "controller/persistence_controller.h"

void NoteController::onInit()
{
    const auto &store = ServiceRegistry::find<PersistenceController>();
    m_receivedFiles = store.getNoteFiles(true);
    m_sendFiles = store.getNoteFiles(false);
    Q_EMIT receivedFilesChanged();
    Q_EMIT sendFilesChanged();
}
