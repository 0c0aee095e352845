#include "splash_sequence.h"

#include "main/navigator.h"
#include "main/startup.h"
#include "utils/guard.h"

#include <QCoroTimer>

#include <chrono>

void SplashSequence::start()
{
    if (m_started)
        return;
    m_started = true;
    Guard::spawn(run());
}

QCoro::Task<> SplashSequence::run()
{
    using namespace std::chrono_literals;
    co_await Startup::initConfig();
    co_await QCoro::sleepFor(1s);
    auto &navigator = ServiceRegistry::find<Navigator>();
    if (navigator.currentRoute() == Routes::splashPage)
        navigator.pushReplacementNamed(Routes::mainPage);
}
