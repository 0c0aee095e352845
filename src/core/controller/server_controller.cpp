#include "server_controller.h"

void ServerController::init()
{
}

QCoro::Task<> ServerController::checkServerStateAndRestart()
{
    co_return;
}
