/*
 * Holds the code list in memory after loading it at init; every change emits codesChanged and then
 * saves the whole list in the background.
 */
#include "codes_note_controller.h"

#include "controller/persistence_controller.h"
#include "utils/guard.h"

void CodesNoteController::onInit()
{
    m_codes = ServiceRegistry::find<PersistenceController>().getCodes();
    Q_EMIT codesChanged();
}

void CodesNoteController::addCode(const QString &code, const QString &deviceName, const QString &deviceBrand)
{
    // Removing first keeps one entry per code and moves a reused code to the front.
    m_codes.removeIf([&code](const CodeNoteBean &entry) { return entry.code == code; });
    m_codes.prepend({ deviceName, deviceBrand, code });
    save();
}

void CodesNoteController::clear()
{
    m_codes.clear();
    save();
}

void CodesNoteController::save()
{
    Q_EMIT codesChanged();
    Guard::spawn(ServiceRegistry::find<PersistenceController>().setCodes(m_codes));
}
