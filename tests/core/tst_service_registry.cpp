/*
 * Covers the service registry. Registering a service runs its onInit once, and a second
 * registration of the same type returns the first instance. A Scope makes a registry current for
 * the static find and restores the previous one when it ends. Startup::registerServices adds the
 * services in a fixed order and stops at the first failure, leaving everything before it
 * registered.
 */
#include "utils/run_blocking.h"
#include "controller/log_controller.h"
#include "controller/note_controller.h"
#include "controller/persistence_controller.h"
#include "main/service_registry.h"
#include "main/startup.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// tag shows which instance the registry kept; initCount shows how many times onInit ran.
class CountingService : public Service
{
    Q_OBJECT
public:
    explicit CountingService(int value)
        : tag(value)
    {
    }
    void onInit() override { ++initCount; }
    int tag;
    int initCount = 0;
};
} // namespace

class TestServiceRegistry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void registrationRunsOnInitOnceAndKeepsTheFirstInstance()
    {
        ServiceRegistry registry;
        auto &first = registry.add(std::make_unique<CountingService>(1));
        QCOMPARE(first.initCount, 1);

        // The duplicate is not kept: add returns the first instance, its onInit count stays 1 and
        // get still sees tag 1.
        auto &again = registry.add(std::make_unique<CountingService>(2));
        QCOMPARE(&again, &first);
        QCOMPARE(first.initCount, 1);
        QCOMPARE(registry.get<CountingService>().tag, 1);
    }

    void findingAnUnregisteredTypeNamesTheType()
    {
        ServiceRegistry registry;
        ServiceRegistry::Scope scope(registry);
        try {
            // find works through the current scope; with nothing registered it must throw
            // ServiceNotRegistered, naming the type in what().
            ServiceRegistry::find<CountingService>();
            QFAIL("expected ServiceNotRegistered");
        } catch (const ServiceNotRegistered &e) {
            QVERIFY2(QByteArray(e.what()).contains("CountingService"), e.what());
        }
    }

    void scopeRestoresThePreviousRegistry()
    {
        ServiceRegistry outer;
        ServiceRegistry::Scope outerScope(outer);
        outer.add(std::make_unique<CountingService>(1));
        {
            ServiceRegistry inner;
            ServiceRegistry::Scope innerScope(inner);
            // While the inner scope lives, current() is the empty inner registry; once it ends,
            // the outer one answers find again.
            QVERIFY(!ServiceRegistry::current().contains<CountingService>());
        }
        QCOMPARE(ServiceRegistry::find<CountingService>().tag, 1);
    }

    void firstPhaseRegistersEveryServiceInOrder()
    {
        QTemporaryDir dir;
        ServiceRegistry registry;
        ServiceRegistry::Scope scope(registry);
        runBlocking(Startup::registerServices(
            registry, std::make_unique<PersistenceController>(dir.filePath(QStringLiteral("store.json")))));

        // typeNames must list every service in registration order, seventeen in all, and the store
        // must be loaded.
        const std::vector<std::string> expected = {
            "PersistenceController", "LogController", "ServerController", "SendFilesController",
            "SettingsController", "LocalIpController", "ReceivedProgressController", "SendProgressController",
            "LanguageController", "NoteController", "TransferResultController", "ConnectStatusController",
            "HoverController", "AutoCloseController", "CodesNoteController", "AccountController",
            "CheckBoxController",
        };
        QCOMPARE(registry.typeNames(), expected);
        QVERIFY(registry.get<PersistenceController>().isLoaded());
    }

    void anUnopenableStoreStopsTheFirstPhaseBeforeAnyOtherService()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.json"));
        // A directory at the store path makes opening it fail with StoreError, so only
        // PersistenceController is registered.
        QVERIFY(QDir().mkpath(path)); // a folder where the file should be

        ServiceRegistry registry;
        ServiceRegistry::Scope scope(registry);
        QVERIFY_THROWS_EXCEPTION(StoreError,
                                 runBlocking(Startup::registerServices(
                                     registry, std::make_unique<PersistenceController>(path))));
        QCOMPARE(registry.typeNames(), std::vector<std::string> { "PersistenceController" });
    }

    void aDamagedHistoryStopsTheFirstPhase()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The entry in ls_send_note_files is a string whose fileId is a number, and this makes
        // startup throw before NoteController is added.
        file.write("{\"ls_send_note_files\": [\"{\\\"fileId\\\": 5}\"]}");
        file.close();

        ServiceRegistry registry;
        ServiceRegistry::Scope scope(registry);
        // Any std::exception type passes here; what matters is where startup stopped.
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 runBlocking(Startup::registerServices(
                                     registry, std::make_unique<PersistenceController>(path))));
        // Everything before the history service started; the history service did not.
        const std::vector<std::string> names = registry.typeNames();
        // Nine names end with LanguageController, the ninth entry of the full order, and the next
        // one, NoteController, is absent.
        QCOMPARE(names.size(), size_t(9));
        QCOMPARE(names.back(), std::string("LanguageController"));
        QVERIFY(!registry.contains<NoteController>());
    }
};

QTEST_GUILESS_MAIN(TestServiceRegistry)
#include "tst_service_registry.moc"
