#pragma once

#include "bean/send_files_bean.h"
#include "controller/progress_file_map.h"
#include "main/service_registry.h"

// What the sending and the receiving progress tables have in common: one entry per
// file of the batch and the batch-wide figures the progress screens show. Each side
// computes them from the bytes it moves itself; no figures travel on the wire.
class ProgressTableController : public Service
{
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(int fileCount READ fileCount NOTIFY fileCountChanged)
    Q_PROPERTY(qint64 totalSize READ totalSize NOTIFY totalSizeChanged)
    Q_PROPERTY(double remainingTime READ remainingTime NOTIFY remainingTimeChanged)
    Q_PROPERTY(double speed READ speed NOTIFY speedChanged)
    Q_PROPERTY(QString currentFileId READ currentFileId NOTIFY currentFileIdChanged)
public:
    using Service::Service;

    // The peer's device name.
    QString deviceName() const { return m_deviceName; }
    double progress() const { return m_progress; }
    int fileCount() const { return m_fileCount; }
    qint64 totalSize() const { return m_totalSize; }
    // Seconds.
    double remainingTime() const { return m_remainingTime; }
    // MiB per second.
    double speed() const { return m_speed; }
    QString currentFileId() const { return m_currentFileId; }
    const ProgressFileMap &progressFiles() const { return m_progressFiles; }

    // Sets a file's status, recounts and updates the device's transfer flags. Throws
    // std::out_of_range for a file that is not in the table.
    void updateStatus(const QString &fileId, SendStatus status);
    // Sets a file's progress (0 to 1) and the speed (the current one when none is given).
    virtual void updateProgress(const QString &fileId, double value, std::optional<double> speed = std::nullopt);
    // The number of files still unfinished: idle, sending, pause or writing.
    int getProgressFilesSize() const;

Q_SIGNALS:
    void deviceNameChanged();
    void progressChanged();
    void fileCountChanged();
    void totalSizeChanged();
    void remainingTimeChanged();
    void speedChanged();
    void currentFileIdChanged();
    // An entry was added, replaced or changed in place; the id is empty when the
    // whole table was replaced.
    void progressFilesChanged(const QString &fileId);

protected:
    // True for the receiving table: which side the device's flags then reflect.
    virtual bool isReceivingSide() const = 0;
    // Starts tracking a new batch: every file idle, the first estimate at 1 MiB/s.
    void startTable(const SendFilesBean &batch);
    // Recomputes the overall progress and the remaining time.
    void count();
    void restore(const QString &fileId) { Q_EMIT progressFilesChanged(fileId); }
    void updateFlags();

    void setDeviceName(const QString &value);
    void setSpeed(double value);
    void setCurrentFileId(const QString &value);

    ProgressFileMap m_progressFiles;

private:
    void setProgress(double value);
    void setFileCount(int value);
    void setTotalSize(qint64 value);
    void setRemainingTime(double value);

    QString m_deviceName;
    double m_progress = 0.0;
    int m_fileCount = 0;
    qint64 m_totalSize = 0;
    double m_remainingTime = 0.0;
    double m_speed = 1.0;
    QString m_currentFileId;
};
