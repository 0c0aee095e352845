/*
 * Lists the remembered devices from the registry's codes controller. The constructor copies the
 * full list and subscribes to the controller's change signal. Each change, and each flip of
 * firstThree, goes through reload, which resets the whole model. data maps each role onto a field
 * of the stored row, and the icon is derived from the row's name and brand.
 */
#include "codes_model.h"

#include "connect_state.h"
#include "controller/codes_note_controller.h"

namespace {
CodesNoteController &codes()
{
    return ServiceRegistry::find<CodesNoteController>();
}
} // namespace

CodesModel::CodesModel(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(&codes(), &CodesNoteController::codesChanged, this, &CodesModel::reload);
    m_rows = codes().codes();
}

void CodesModel::setFirstThree(bool value)
{
    // Setting the same value again emits nothing and fetches nothing.
    if (m_firstThree == value)
        return;
    m_firstThree = value;
    Q_EMIT firstThreeChanged();
    reload();
}

void CodesModel::reload()
{
    // The size is taken before the reset so countChanged fires only on a real change: three rows
    // replaced by three others emit nothing.
    const int before = count();
    beginResetModel();
    m_rows = m_firstThree ? codes().getFirstThreeCode() : codes().codes();
    endResetModel();
    if (count() != before)
        Q_EMIT countChanged();
}

int CodesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant CodesModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CodeNoteBean &entry = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case DeviceNameRole:
        return entry.deviceName;
    case DeviceBrandRole:
        return entry.deviceBrand;
    case CodeRole:
        return entry.code;
    case IconRole:
        return ConnectState::deviceIcon(entry.deviceName, entry.deviceBrand);
    default:
        return {};
    }
}

QHash<int, QByteArray> CodesModel::roleNames() const
{
    return {
        { DeviceNameRole, "deviceName" },
        { DeviceBrandRole, "deviceBrand" },
        { CodeRole, "code" },
        { IconRole, "icon" },
    };
}
