/*
 * Declares the list model behind the remembered-device lists. firstThree picks which controller
 * list fills m_rows, and count mirrors m_rows' size. Both properties are announced only from
 * setFirstThree and reload.
 */
#pragma once

#include "bean/code_note_bean.h"

#include <QAbstractListModel>
#include <QQmlEngine>

// The remembered devices, most recent first: all of them, or the three the phone
// layout offers as chips.
class CodesModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool firstThree READ firstThree WRITE setFirstThree NOTIFY firstThreeChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    // The roles start past Qt::UserRole so they stay clear of Qt's own roles; roleNames gives each
    // one its QML name.
    enum Role { DeviceNameRole = Qt::UserRole + 1, DeviceBrandRole, CodeRole, IconRole };
    Q_ENUM(Role)

    explicit CodesModel(QObject *parent = nullptr);

    bool firstThree() const { return m_firstThree; }
    void setFirstThree(bool value);
    int count() const { return int(m_rows.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void firstThreeChanged();
    void countChanged();

private:
    void reload();

    bool m_firstThree = false;
    QList<CodeNoteBean> m_rows;
};
