#pragma once

#include "bean/file_bean.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

// What the history screen does with its records; rows name their record by its path,
// which is what tells two records apart.
class NoteState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Phones with a photo library offer to save videos into it; this build has none.
    Q_PROPERTY(bool hasPhotoLibrary READ hasPhotoLibrary CONSTANT)
public:
    using QObject::QObject;

    static bool hasPhotoLibrary() { return false; }

    Q_INVOKABLE void clickReceivedTab();
    Q_INVOKABLE void clickSendTab();
    // "File does not exist" for a moved or deleted file.
    Q_INVOKABLE void clickPlayVideo(const QString &path);
    Q_INVOKABLE void clickFileInfo(const QString &path);
    Q_INVOKABLE void clickSaveVideo(const QString &path);
    // Asks first; on the received tab the file can go with its record.
    Q_INVOKABLE void clickDeleteVideo(const QString &path);
    // The folder received files go into.
    Q_INVOKABLE void clickOpenDir();
    // The folder that holds the record's file.
    Q_INVOKABLE void clickOpenFolder(const QString &path);

    static QCoro::Task<> deleteRecord(QString path);

private:
    // The record of the shown tab with this path.
    static std::optional<FileBean> record(const QString &path);
};
