/*
 * Records every toast together with its style, each tip and each loading text, and counts exit
 * questions, answering each of them with exitAnswer. toasts and styles grow together, so index i
 * in one matches index i in the other. loadingOpen reflects only the most recent call to
 * showLoading or closeLoading.
 */
#pragma once

#include "platform/user_interface.h"

#include <QStringList>

// Stands in for the app's toasts and dialogs and remembers what was shown.
class RecordingUserInterface : public UserInterface
{
public:
    void showToast(const QString &text, ToastStyle style) override
    {
        toasts << text;
        styles << style;
    }
    QCoro::Task<bool> showExitConfirmationDialog() override
    {
        ++exitQuestions;
        co_return exitAnswer;
    }

    QCoro::Task<> showTipDialog(const QString &text) override
    {
        tips << text;
        co_return;
    }

    void showLoading(const QString &text) override
    {
        loadings << text;
        loadingOpen = true;
    }
    void closeLoading() override { loadingOpen = false; }

    QStringList toasts;
    QStringList loadings;
    bool loadingOpen = false;
    QStringList tips;
    QList<ToastStyle> styles;
    int exitQuestions = 0;
    bool exitAnswer = false;
};
