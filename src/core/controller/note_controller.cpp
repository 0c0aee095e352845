/*
 * Keeps the received and sent file histories in memory, loaded once from PersistenceController in
 * onInit. Every change goes through changed, which signals the list's property and then starts a
 * background save of that whole list.
 */
#include "note_controller.h"

#include "controller/persistence_controller.h"
#include "utils/guard.h"

void NoteController::onInit()
{
    const auto &store = ServiceRegistry::find<PersistenceController>();
    m_receivedFiles = store.getNoteFiles(true);
    m_sendFiles = store.getNoteFiles(false);
    Q_EMIT receivedFilesChanged();
    Q_EMIT sendFilesChanged();
}

void NoteController::addNote(const FileBean &bean, bool isReceived)
{
    FileBean record = bean;
    record.dateTime = DateTime::now();
    // Prepending keeps each list newest first, which findNote relies on.
    list(isReceived).prepend(record);
    changed(isReceived);
}

void NoteController::delNote(const FileBean &bean, bool isReceived)
{
    list(isReceived).removeOne(bean);
    changed(isReceived);
}

FileBean NoteController::findNote(const FileBean &bean) const
{
    // Searches only the received list; the first match is the newest.
    for (const FileBean &record : m_receivedFiles) {
        if (record.fileId == bean.fileId)
            return record;
    }
    return bean;
}

void NoteController::clear(bool isReceived)
{
    list(isReceived).clear();
    changed(isReceived);
}

void NoteController::updateTab(bool isReceived)
{
    if (m_isReceivedTab == isReceived)
        return;
    m_isReceivedTab = isReceived;
    Q_EMIT isReceivedTabChanged();
}

void NoteController::changed(bool isReceived)
{
    if (isReceived)
        Q_EMIT receivedFilesChanged();
    else
        Q_EMIT sendFilesChanged();
    // The save is spawned, not awaited, so the signal fires before the store holds the change.
    Guard::spawn(ServiceRegistry::find<PersistenceController>().setNoteFiles(list(isReceived), isReceived));
}
