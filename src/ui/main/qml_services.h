/*
 * Exposes services owned by the registry to QML by generating one foreign gadget wrapper per type,
 * marked as a singleton. Each wrapper's create hands QML the instance the ServiceRegistry already
 * holds and marks it as owned by C++, so the QML engine never deletes it. create looks the service
 * up when QML first uses the singleton, so the service must be registered by then. LocalizedAssets
 * has no create and no singleton mark; QML makes its own instances.
 */
#pragma once

// Makes the registry's services visible to QML as singletons. The screens read their
// observable properties; the instances stay owned by the registry.

#include "controller/account_controller.h"
#include "controller/auto_close_controller.h"
#include "controller/check_box_controller.h"
#include "controller/codes_note_controller.h"
#include "controller/concect_status_controller.h"
#include "controller/hover_controller.h"
#include "controller/language_controller.h"
#include "controller/local_ip_controller.h"
#include "controller/note_controller.h"
#include "controller/received_progress_controller.h"
#include "controller/send_files_controller.h"
#include "controller/send_progress_controller.h"
#include "controller/settings_controller.h"
#include "controller/transfer_result_controller.h"
#include "ext/localized_assets.h"
#include "main/navigator.h"

#include <QJSEngine>
#include <QQmlEngine>

template<class T>
T *registeredForQml()
{
    // Returns the registry's own instance, so QML and C++ share one object.
    T *service = &ServiceRegistry::find<T>();
    // Without CppOwnership, the QML engine would take ownership of the object returned from a
    // singleton's create and could delete it.
    QJSEngine::setObjectOwnership(service, QJSEngine::CppOwnership);
    return service;
}

// For a type T, declares TQml: a gadget that names T for QML under T's own name as a singleton
// whose instance comes from registeredForQml. For example, ORVANTA_QML_SERVICE(Navigator) gives
// NavigatorQml, which QML uses as Navigator.
#define ORVANTA_QML_SERVICE(Type)                                                                            \
    struct Type##Qml                                                                                         \
    {                                                                                                        \
        Q_GADGET                                                                                             \
        QML_FOREIGN(Type)                                                                                    \
        QML_NAMED_ELEMENT(Type)                                                                              \
        QML_SINGLETON                                                                                        \
    public:                                                                                                  \
        static Type *create(QQmlEngine *, QJSEngine *) { return registeredForQml<Type>(); }                 \
    };

// Each line registers one service. Adding one needs its header included above and a line here.
ORVANTA_QML_SERVICE(Navigator)
ORVANTA_QML_SERVICE(SendFilesController)
ORVANTA_QML_SERVICE(SettingsController)
ORVANTA_QML_SERVICE(LocalIpController)
ORVANTA_QML_SERVICE(ReceivedProgressController)
ORVANTA_QML_SERVICE(SendProgressController)
ORVANTA_QML_SERVICE(LanguageController)
ORVANTA_QML_SERVICE(NoteController)
ORVANTA_QML_SERVICE(TransferResultController)
ORVANTA_QML_SERVICE(ConnectStatusController)
ORVANTA_QML_SERVICE(HoverController)
ORVANTA_QML_SERVICE(AutoCloseController)
ORVANTA_QML_SERVICE(CodesNoteController)
ORVANTA_QML_SERVICE(AccountController)
ORVANTA_QML_SERVICE(CheckBoxController)

// Pictures drawn once per language; each screen makes its own to bind to.
struct LocalizedAssetsQml
{
    Q_GADGET
    QML_FOREIGN(LocalizedAssets)
    QML_NAMED_ELEMENT(LocalizedAssets)
};
