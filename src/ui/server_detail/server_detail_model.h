#pragma once

#include "detail_rows.h"
#include "detail_rows_model.h"
#include "detail_source.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The detail page of one server: follows the server's node and gives every
// card its figures and rows, the card order and the columns they go into.
namespace corvane::ui {

class ServerDetailModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString serverId READ serverId WRITE setServerId NOTIFY serverIdChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY layoutChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)

    Q_PROPERTY(bool exists READ exists NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString shareJson READ shareJson NOTIFY changed)
    Q_PROPERTY(QString logoUrl READ logoUrl NOTIFY changed)
    Q_PROPERTY(bool pveAvailable READ pveAvailable NOTIFY changed)

    // The cards that have something to show, in the stored order.
    Q_PROPERTY(QStringList cards READ cards NOTIFY changed)
    Q_PROPERTY(int columns READ columns NOTIFY layoutChanged)
    // The card names of each column (a list of lists).
    Q_PROPERTY(QVariantList columnCards READ columnCards NOTIFY layoutChanged)

    Q_PROPERTY(bool collapseUIDefault READ collapseUIDefault CONSTANT)
    Q_PROPERTY(bool cpuViewAsProgress READ cpuViewAsProgress CONSTANT)
    Q_PROPERTY(bool displayCpuIndex READ displayCpuIndex CONSTANT)
    Q_PROPERTY(bool moveServerFuncs READ moveServerFuncs CONSTANT)

    Q_PROPERTY(int cpuUsed READ cpuUsed NOTIFY changed)
    Q_PROPERTY(QVariantList cpuFigures READ cpuFigures NOTIFY changed)
    Q_PROPERTY(QVariantList cpuSeries READ cpuSeries NOTIFY changed)
    Q_PROPERTY(QVariantMap mem READ mem NOTIFY changed)
    Q_PROPERTY(QVariantMap swap READ swap NOTIFY changed)
    Q_PROPERTY(QString netSort READ netSort NOTIFY netSortChanged)
    // The sort's name in the current language.
    Q_PROPERTY(QString netSortText READ netSortText NOTIFY netSortChanged)

    Q_PROPERTY(DetailRowsModel* about READ about CONSTANT)
    Q_PROPERTY(DetailRowsModel* cpuBars READ cpuBars CONSTANT)
    Q_PROPERTY(DetailRowsModel* cpuBrands READ cpuBrands CONSTANT)
    Q_PROPERTY(DetailRowsModel* gpus READ gpus CONSTANT)
    Q_PROPERTY(DetailRowsModel* disks READ disks CONSTANT)
    Q_PROPERTY(DetailRowsModel* smart READ smart CONSTANT)
    Q_PROPERTY(DetailRowsModel* nets READ nets CONSTANT)
    Q_PROPERTY(DetailRowsModel* sensors READ sensors CONSTANT)
    Q_PROPERTY(DetailRowsModel* temps READ temps CONSTANT)
    Q_PROPERTY(DetailRowsModel* batteries READ batteries CONSTANT)
    Q_PROPERTY(DetailRowsModel* customs READ customs CONSTANT)

public:
    // Reads the settings of the source current now (they stay as read while
    // the page is open).
    explicit ServerDetailModel(QObject* parent = nullptr);
    ServerDetailModel(DetailSource* source, QObject* parent = nullptr);
    ~ServerDetailModel() override;

    QString serverId() const { return serverId_; }
    void setServerId(const QString& id);
    double width() const { return width_; }
    void setWidth(double width);
    bool dark() const { return dark_; }
    void setDark(bool dark);

    bool exists() const { return node_ != nullptr; }
    QString name() const;
    QString shareJson() const;
    QString logoUrl() const;
    bool pveAvailable() const;

    QStringList cards() const { return cards_; }
    int columns() const;
    QVariantList columnCards() const;

    bool collapseUIDefault() const { return settings_.collapseUIDefault; }
    bool cpuViewAsProgress() const { return settings_.cpuViewAsProgress; }
    bool displayCpuIndex() const { return settings_.displayCpuIndex; }
    bool moveServerFuncs() const { return settings_.moveServerFuncs; }

    int cpuUsed() const;
    QVariantList cpuFigures() const;
    QVariantList cpuSeries() const;
    QVariantMap mem() const;
    QVariantMap swap() const;
    QString netSort() const { return detail::netSortName(netSort_); }
    QString netSortText() const { return detail::netSortText(netSort_); }

    DetailRowsModel* about() { return &about_; }
    DetailRowsModel* cpuBars() { return &cpuBars_; }
    DetailRowsModel* cpuBrands() { return &cpuBrands_; }
    DetailRowsModel* gpus() { return &gpus_; }
    DetailRowsModel* disks() { return &disks_; }
    DetailRowsModel* smart() { return &smart_; }
    DetailRowsModel* nets() { return &nets_; }
    DetailRowsModel* sensors() { return &sensors_; }
    DetailRowsModel* temps() { return &temps_; }
    DetailRowsModel* batteries() { return &batteries_; }
    DetailRowsModel* customs() { return &customs_; }

    // Whether a folding card with this many entries starts unfolded at the
    // current width.
    Q_INVOKABLE bool startsUnfolded(int entries, int limit = 3) const;
    // device -> trans -> recv -> device.
    Q_INVOKABLE void cycleNetSort();
    // Puts the text on the clipboard and says so in the snack bar.
    Q_INVOKABLE void copy(const QString& text) const;

Q_SIGNALS:
    void serverIdChanged();
    void changed();
    void layoutChanged();
    void netSortChanged();

private:
    void follow();
    void unfollow();
    void rebuild();
    const ServerStatus* status() const;

    DetailSource* source_ = nullptr;
    DetailSettings settings_;
    QString serverId_;
    double width_ = 0;
    bool dark_ = false;
    std::shared_ptr<ServerNode> node_;
    RNode::ListenerId nodeListener_ = 0;
    RNode::ListenerId membershipListener_ = 0;
    // Cleared when the model goes, so a listener left behind by a source
    // that outlives it does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    detail::NetSort netSort_ = detail::NetSort::device;
    QStringList cards_;

    DetailRowsModel about_;
    DetailRowsModel cpuBars_;
    DetailRowsModel cpuBrands_;
    DetailRowsModel gpus_;
    DetailRowsModel disks_;
    DetailRowsModel smart_;
    DetailRowsModel nets_;
    DetailRowsModel sensors_;
    DetailRowsModel temps_;
    DetailRowsModel batteries_;
    DetailRowsModel customs_;
};

} // namespace corvane::ui
