/*
 * Edits button/LCD and touch-screen templates on two tabs over one MicTemplatesConfiguration,
 * which holds the selected templates. Data runs in a circle: a click or cell edit changes the
 * model, its change notices queue one refresh(), and that fills the widgets from the model again.
 * While they are filled, m_filling is set so that their signals do not write back. Until
 * ApplyContext() has seen a root, m_viewModel is null and the handlers do nothing. Work that waits
 * for a dialog runs as a queued coroutine started through runQueued().
 */
#include "ui/pages/configuration/MicTemplates.h"

#include "config/actions/MorvAction.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/interfaces/IActionOwner.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/root/Morv.h"
#include "config/stations/IActionButton.h"
#include "config/stations/MicM33Button.h"
#include "config/stations/MicM33ScrollBox.h"
#include "config/stations/MicM33Template.h"
#include "config/stations/MicTemplatesConfiguration.h"
#include "config/stations/touch/ActionIcon.h"
#include "config/stations/touch/ButtonPage16.h"
#include "config/stations/touch/ButtonPage2.h"
#include "config/stations/touch/ButtonPage4.h"
#include "config/stations/touch/ButtonPage4ZoneGroupPicker.h"
#include "config/stations/touch/ButtonPage8.h"
#include "config/stations/touch/ButtonPageFasWidget.h"
#include "config/stations/touch/ButtonPageIntercomMonitor.h"
#include "config/stations/touch/IconPanelPage.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "config/stations/touch/TouchMicTemplatePage.h"
#include "config/stations/touch/ZoneGroupPicker.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "services/contexts/ContextShell.h"
#include "strings/ApplicationStrings.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IFilePickers.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "ui/editors/devices/EditorFormPages.h"
#include "ui/editors/stations/MicColorPicker.h"
#include "ui/editors/stations/AddTemplatePageDialog.h"
#include "ui/editors/stations/M33StationAction.h"
#include "ui/editors/stations/MicM33PreviewWindow.h"
#include "ui/editors/stations/MicM33TemplateTextEditor.h"
#include "ui/editors/stations/ZoneGroupSelectorDialog.h"
#include "ui/framework/dataform/DataField.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/pages/configuration/TouchPageCanvas.h"
#include "ui/pages/forms/MicM33ScrollBoxForm.h"

#include <QBuffer>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <stdexcept>

namespace Views::Configuration {

namespace Touch = ConfigurationObjects::MicTemplates::Touch;
using ConfigurationObjects::MicTemplates::StationM33::MicM33Button;
using ConfigurationObjects::MicTemplates::StationM33::MicM33ScrollBox;
using ConfigurationObjects::MicTemplates::StationM33::MicM33Template;
using ViewModels::MicTemplatesConfiguration;
using ConfigurationObjects::Extensions::AsyncExtensions;

namespace {

/// The page kinds the add-page dialog offers, in the order its choice is tested.
struct PageKind {
    // The address of the static meta-object is the identity of a kind: AddTemplatePageAsync()
    // compares it with the one the dialog returns.
    const QMetaObject* Type;
    MicTemplates::PagePtr (*Make)(ConfigurationObjects::MicTemplates::ITouchMicTemplate* parent);
};

// Gives the page classes one plain function signature, so that their factories fit PageKind::Make.
template <class Kind>
MicTemplates::PagePtr makePage(ConfigurationObjects::MicTemplates::ITouchMicTemplate* parent)
{
    return Touch::TouchMicTemplatePage::New<Kind>(parent);
}

// Each entry must pair the meta-object and the factory of the same class. A kind the dialog
// returns but this table lacks adds no page and shows no message.
const std::array PageKinds{
    PageKind{&Touch::ButtonPage16::staticMetaObject, &makePage<Touch::ButtonPage16>},
    PageKind{&Touch::ButtonPage4::staticMetaObject, &makePage<Touch::ButtonPage4>},
    PageKind{&Touch::ButtonPage8::staticMetaObject, &makePage<Touch::ButtonPage8>},
    PageKind{&Touch::ButtonPage2::staticMetaObject, &makePage<Touch::ButtonPage2>},
    PageKind{&Touch::IconPanelPage::staticMetaObject, &makePage<Touch::IconPanelPage>},
    PageKind{&Touch::ButtonPage4ZoneGroupPicker::staticMetaObject, &makePage<Touch::ButtonPage4ZoneGroupPicker>},
    PageKind{&Touch::ButtonPageFasWidget::staticMetaObject, &makePage<Touch::ButtonPageFasWidget>},
    PageKind{&Touch::ButtonPageIntercomMonitor::staticMetaObject, &makePage<Touch::ButtonPageIntercomMonitor>},
};

// The edited objects' properties: as wide as their forms need, and room for a label with a field
// of some twenty characters beside it, so that no field is cut at the right or squeezed to a few
// letters; only the height scrolls.
class PropertiesScroller : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize minimumSizeHint() const override
    {
        const int inner = widget() ? widget()->minimumSizeHint().width() : 0;
        const int margins = widget() && widget()->layout() ? widget()->layout()->contentsMargins().left() * 4 : 0;
        // The width that a label, twenty average characters and the margins need. The content's
        // own minimum width wins if it is larger.
        const int labelAndField = GUI::DataForm::DataField::LabelWidth + fontMetrics().averageCharWidth() * 20 + margins;
        // The frame counts on both sides, and room for the vertical bar is reserved even while it
        // is hidden, so its appearance does not cut the fields.
        return {qMax(inner, labelAndField) + 2 * frameWidth() + verticalScrollBar()->sizeHint().width(),
                QScrollArea::minimumSizeHint().height()};
    }
};

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QListWidgetItem* plainItem(const QString& text)
{
    // A list item shows its text as it is: no markup is ever interpreted.
    auto* item = new QListWidgetItem(text);
    // Unlike the item's text, a tooltip is rendered as rich text when it looks like markup, so a
    // name such as <b> is escaped here.
    item->setToolTip(text.toHtmlEscaped());
    return item;
}

// A cast from the interface across to the QObject-based class, needed to connect to its signals;
// null if the object is not one.
GUI::QivViewModelBase* asViewModel(GUI::IQivViewModelBase* object) { return dynamic_cast<GUI::QivViewModelBase*>(object); }

template <class T>
std::shared_ptr<T> lockRow(const std::weak_ptr<T>& weak)
{
    return weak.lock();
}

} // namespace

MicTemplates::MicTemplates(QWidget* parent) : QivPageBase(parent)
{
    setObjectName(QStringLiteral("MicTemplates"));
    SetTitle(tr("Mic Templates"));
    auto* layout = new QVBoxLayout(this);
    m_pvtMain = new QTabWidget(this);
    m_pvtMain->setObjectName(QStringLiteral("PvtMain"));
    m_pvtM33 = buildM33Tab();
    m_pvtM33->setObjectName(QStringLiteral("PvtM33"));
    m_pvtTouch = buildTouchTab();
    m_pvtTouch->setObjectName(QStringLiteral("PvtTouch"));
    m_pvtMain->addTab(m_pvtM33, tr("Button/LCD Templates"));
    m_pvtMain->addTab(m_pvtTouch, tr("Touch Screen Templates"));
    layout->addWidget(m_pvtMain);
    // Connected after both tabs are in, because adding the first tab already emits currentChanged.
    connect(m_pvtMain, &QTabWidget::currentChanged, this, &MicTemplates::pvtMain_OnSelectionChanged);
}

// The followed templates are shared and can outlive the page, so the connections to them are cut
// before the widgets they would refresh are destroyed.
MicTemplates::~MicTemplates()
{
    for (const auto& c : m_m33Connections)
        disconnect(c);
    for (const auto& c : m_touchConnections)
        disconnect(c);
}

// Builds three columns with widths in the ratio 1:3:2: the template list, the form with the button
// grid, and the preview. Handlers read the selection from the view model when clicked, so they can
// be connected before there is one.
QWidget* MicTemplates::buildM33Tab()
{
    auto* tab = new QWidget(this);
    auto* layout = new QHBoxLayout(tab);

    auto* left = new QVBoxLayout;
    m_m33List = new QListWidget(tab);
    m_m33List->setObjectName(QStringLiteral("LstM33Templates"));
    left->addWidget(m_m33List, 1);
    // Two rows of two: the list column stays narrow enough for the window's default width.
    auto* listButtons = new QGridLayout;
    auto* add = button(tab, "btnAddM33Template", tr("Add"));
    auto* remove = button(tab, "btnRemoveM33Template", tr("Remove"));
    auto* copy = button(tab, "btnCopyM33Template", tr("Copy"));
    auto* paste = button(tab, "btnPasteM33Template", tr("Paste"));
    listButtons->addWidget(add, 0, 0);
    listButtons->addWidget(remove, 0, 1);
    listButtons->addWidget(copy, 1, 0);
    listButtons->addWidget(paste, 1, 1);
    left->addLayout(listButtons);
    layout->addLayout(left, 1);
    connect(add, &QPushButton::clicked, this, [this] { btnAddM33Template_Click(); });
    connect(remove, &QPushButton::clicked, this, [this] { btnRemoveM33Template_Click(); });
    connect(copy, &QPushButton::clicked, this, [this] {
        if (m_viewModel)
            m_viewModel->CopyM33Command().Execute();
    });
    connect(paste, &QPushButton::clicked, this, [this] {
        if (m_viewModel)
            m_viewModel->PasteM33Command().Execute();
    });
    // Also emitted when refreshM33() clears and refills the list; without the m_filling test a
    // refresh would overwrite the selection it is about to show.
    connect(m_m33List, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_filling || !m_viewModel || !Context())
            return;
        const auto& templates = m_viewModel->Data().MicTemplatesM33();
        // refreshM33() adds one row per template in model order, so the row is the model index.
        // Row -1, meaning no current row, selects no template.
        m_viewModel->SetCurrentlySelectedM33Template(row >= 0 && row < templates.size() ? templates.at(row) : nullptr);
    });

    auto* middle = new QVBoxLayout;
    m_m33Form = new GUI::DataForm::QivDataForm(tab);
    m_m33Form->setObjectName(QStringLiteral("FrmM33Template"));
    middle->addWidget(m_m33Form);
    auto* textTable = button(tab, "btnEditTextTable", tr("Edit Text Table"));
    middle->addWidget(textTable);
    connect(textTable, &QPushButton::clicked, this, [this] {
        if (m_viewModel)
            btnEditTextTable_Click(m_viewModel->CurrentlySelectedM33Template());
    });
    // The column numbers are a contract with refreshButtons() and restyleButtonRow(): 0 and 1 hold
    // the captions, 2 the action text, 3 and 4 the colour pickers, and 5 the row's own buttons
    // under an empty heading.
    m_buttonGrid = new QTableWidget(0, 6, tab);
    m_buttonGrid->setObjectName(QStringLiteral("GrdButtons"));
    m_buttonGrid->setHorizontalHeaderLabels({tr("Caption 1"), tr("Caption 2"), tr("Action"), tr("Text Color"), tr("Button Color"), QString()});
    m_buttonGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_buttonGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_buttonGrid->horizontalHeader()->setStretchLastSection(true);
    m_buttonGrid->verticalHeader()->hide();
    middle->addWidget(m_buttonGrid, 1);
    auto* gridButtons = new QHBoxLayout;
    auto* addButton = button(tab, "btnAddTemplateButton", tr("Add Button"));
    auto* removeButton = button(tab, "btnRemoveTemplateButton", tr("Remove Button"));
    gridButtons->addWidget(addButton);
    gridButtons->addWidget(removeButton);
    gridButtons->addStretch(1);
    middle->addLayout(gridButtons);
    layout->addLayout(middle, 3);
    connect(addButton, &QPushButton::clicked, this, [this] { btnAddTemplateButton_Click(); });
    connect(removeButton, &QPushButton::clicked, this, [this] { btnRemoveTemplateButton_Click(); });
    // Takes just the new row of the signal's four arguments. As with the template list, the row
    // equals the index in ButtonList().
    connect(m_buttonGrid, &QTableWidget::currentCellChanged, this, [this](int row) {
        const auto t = m_viewModel ? m_viewModel->CurrentlySelectedM33Template() : nullptr;
        if (m_filling || !t)
            return;
        const auto& buttons = t->ButtonList();
        t->SetCurrentlySelectedButton(row >= 0 && row < buttons.size() ? buttons.at(row) : nullptr);
    });
    // Emitted for items placed by refreshButtons() as well as for typing, hence the m_filling
    // test. Only the two caption columns write to the button; the row is checked against the
    // model, which may already be shorter than the table.
    connect(m_buttonGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        const auto t = m_viewModel ? m_viewModel->CurrentlySelectedM33Template() : nullptr;
        if (m_filling || !t || !item || item->row() >= t->ButtonList().size())
            return;
        const auto b = t->ButtonList().at(item->row());
        if (item->column() == 0)
            b->SetCaption1(item->text());
        else if (item->column() == 1)
            b->SetCaption2(item->text());
    });

    m_lvPreview = new QWidget(tab);
    m_lvPreview->setObjectName(QStringLiteral("LvPreview"));
    auto* previewLayout = new QVBoxLayout(m_lvPreview);
    m_preview = new Controls::MicTemplates::MicM33PreviewWindow(m_lvPreview);
    previewLayout->addWidget(m_preview);
    previewLayout->addStretch(1);
    layout->addWidget(m_lvPreview, 2);
    return tab;
}

QWidget* MicTemplates::buildTouchTab()
{
    auto* tab = new QWidget(this);
    auto* layout = new QHBoxLayout(tab);
    layout->addLayout(buildTouchListPanel(tab), 1);
    layout->addLayout(buildTouchPagePanel(tab), 3);
    auto* rightPanel = buildTouchObjectPanel(tab);
    auto* scroll = new PropertiesScroller(tab);
    scroll->setObjectName(QStringLiteral("TouchProperties"));
    scroll->setWidget(rightPanel);
    scroll->setWidgetResizable(true);
    // Possible because PropertiesScroller asks for a minimum width that takes in its content;
    // nothing has to be scrolled sideways.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll, 2);
    return tab;
}

// The templates' list, its commands and the push of every template.
QVBoxLayout* MicTemplates::buildTouchListPanel(QWidget* tab)
{
    auto* left = new QVBoxLayout;
    m_touchList = new QListWidget(tab);
    m_touchList->setObjectName(QStringLiteral("LstM61Templates"));
    left->addWidget(m_touchList, 1);
    auto* listButtons = new QGridLayout;
    auto* add = button(tab, "btnAddM61Template", tr("Add"));
    auto* remove = button(tab, "btnRemoveM61Template", tr("Remove"));
    auto* copy = button(tab, "btnCopyM61Template", tr("Copy"));
    auto* paste = button(tab, "btnPasteM61Template", tr("Paste"));
    listButtons->addWidget(add, 0, 0);
    listButtons->addWidget(remove, 0, 1);
    listButtons->addWidget(copy, 1, 0);
    listButtons->addWidget(paste, 1, 1);
    left->addLayout(listButtons);
    m_sendAll = button(tab, "sendAllTemplates", tr("Push All Templates"));
    left->addWidget(m_sendAll);
    RegisterOnlineControl(m_sendAll);
    connect(add, &QPushButton::clicked, this, [this] { btnAddM61Template_Click(); });
    connect(remove, &QPushButton::clicked, this, [this] { btnRemoveM61Template_Click(); });
    connect(copy, &QPushButton::clicked, this, [this] {
        if (m_viewModel)
            m_viewModel->CopyM61Command().Execute();
    });
    connect(paste, &QPushButton::clicked, this, [this] {
        if (m_viewModel)
            m_viewModel->PasteM61Command().Execute();
    });
    connect(m_sendAll, &QPushButton::clicked, this, [this] { sendAllTemplates_Click(); });
    // Works as on the other tab: ignored while the list is filled, and the row is the index into
    // TouchMicTemplates().
    connect(m_touchList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_filling || !m_viewModel || !Context())
            return;
        const auto& templates = m_viewModel->Data().TouchMicTemplates();
        m_viewModel->SetCurrentlySelectedM61Template(row >= 0 && row < templates.size() ? templates.at(row) : nullptr);
    });
    return left;
}

// The selected template's pages: their commands, the page strip and the page's canvas.
QVBoxLayout* MicTemplates::buildTouchPagePanel(QWidget* tab)
{
    auto* middle = new QVBoxLayout;
    auto* pageButtons = new QHBoxLayout;
    auto* addPage = button(tab, "btnAddTemplatePage", tr("Add Page"));
    auto* deletePage = button(tab, "btnDeleteTemplatePage", tr("Delete Page"));
    auto* leftButton = button(tab, "leftButton", tr("Move Left"));
    auto* rightButton = button(tab, "rightButton", tr("Move Right"));
    auto* background = button(tab, "btnChooseBackground", tr("Background Image..."));
    // The page commands in rows of their own, so the page column leaves the object's properties
    // their room.
    auto* pageButtonRows = new QVBoxLayout;
    pageButtonRows->addLayout(pageButtons);
    auto* moveButtons = new QHBoxLayout;
    auto* backgroundRow = new QHBoxLayout;
    for (auto* b : {addPage, deletePage})
        pageButtons->addWidget(b);
    for (auto* b : {leftButton, rightButton})
        moveButtons->addWidget(b);
    backgroundRow->addWidget(background);
    // The stretch keeps the buttons at the left. The row of pageButtons was already put into the
    // column above, and Qt does not accept a layout that has a parent a second time, so it is left
    // out here.
    for (auto* row : {pageButtons, moveButtons, backgroundRow}) {
        row->addStretch(1);
        if (row != pageButtons)
            pageButtonRows->addLayout(row);
    }
    middle->addLayout(pageButtonRows);
    // The template is taken at the moment of the click and handed on, so a later change of
    // selection does not redirect the new page.
    connect(addPage, &QPushButton::clicked, this, [this] { btnAddTemplatePage_Click(SelectedTouchTemplate()); });
    connect(deletePage, &QPushButton::clicked, this, [this] { btnDeleteTemplatePage_Click(); });
    connect(leftButton, &QPushButton::clicked, this, [this] {
        if (const auto t = SelectedTouchTemplate())
            leftButton_Click(t->CurrentlySelectedPage());
    });
    connect(rightButton, &QPushButton::clicked, this, [this] {
        if (const auto t = SelectedTouchTemplate())
            rightButton_Click(t->CurrentlySelectedPage());
    });
    connect(background, &QPushButton::clicked, this, [this] { ChooseTemplateBackgroundImage(SelectedTouchTemplate()); });
    m_pageList = new QListWidget(tab);
    m_pageList->setObjectName(QStringLiteral("LstPages"));
    m_pageList->setFlow(QListView::LeftToRight);
    m_pageList->setMaximumHeight(48);
    middle->addWidget(m_pageList);
    // The rows of the strip follow PageList() in order, so row 0, labelled "1.", is page index 0.
    connect(m_pageList, &QListWidget::currentRowChanged, this, [this](int row) {
        const auto t = SelectedTouchTemplate();
        if (m_filling || !t)
            return;
        const auto& pages = t->PageList();
        t->SetCurrentlySelectedPage(row >= 0 && row < pages.size() ? pages.at(row) : nullptr);
    });
    m_canvas = new TouchPageCanvas(tab);
    middle->addWidget(m_canvas, 0, Qt::AlignLeft | Qt::AlignTop);
    middle->addStretch(1);
    // A press reaches the object form by way of the model: micObject_MouseDown() sets the edited
    // object, and refreshTouchDetails() later shows it.
    connect(m_canvas, &TouchPageCanvas::ObjectPressed, this, [this](const ObjectPtr& o) { micObject_MouseDown(o); });

    return middle;
}

// The forms of the template and of the object being edited, the alternate templates and the
// picker's zone groups.
QWidget* MicTemplates::buildTouchObjectPanel(QWidget* tab)
{
    auto* rightPanel = new QWidget(tab);
    auto* right = new QVBoxLayout(rightPanel);
    m_touchForm = new GUI::DataForm::QivDataForm(rightPanel);
    m_touchForm->setObjectName(QStringLiteral("FrmM61Template"));
    right->addWidget(m_touchForm);
    auto* alternates = new QGroupBox(tr("Alternate Templates"), rightPanel);
    auto* alternatesLayout = new QVBoxLayout(alternates);
    m_alternateList = new QListWidget(alternates);
    m_alternateList->setObjectName(QStringLiteral("AlternateMicTemplates"));
    alternatesLayout->addWidget(m_alternateList);
    right->addWidget(alternates);
    connect(m_alternateList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (m_filling || !m_viewModel || !item)
            return;
        // The candidates are fetched again and matched by row. This holds because
        // refreshTouchDetails() adds one item per candidate in the same order, even for one that
        // is not a touch template.
        const auto candidates = m_viewModel->AvailableAlternateTemplates();
        const int row = m_alternateList->row(item);
        if (row < 0 || row >= candidates.size())
            return;
        // Null for a candidate of another type; both handlers ignore null.
        const auto candidate = std::dynamic_pointer_cast<Touch::TouchMicTemplate>(candidates.at(row));
        if (item->checkState() == Qt::Checked)
            AlternateMicTemplate_Checked(candidate);
        else
            AlternateMicTemplate_UnChecked(candidate);
    });

    m_objectForm = new GUI::DataForm::QivDataForm(rightPanel);
    m_objectForm->setObjectName(QStringLiteral("FrmEditingObject"));
    right->addWidget(m_objectForm);
    auto* objectButtons = new QHBoxLayout;
    m_editObjectAction = button(rightPanel, "editButtonAction", tr("Edit Action"));
    m_clearIconType = button(rightPanel, "btnClearIconType", tr("Clear Icon Type"));
    objectButtons->addWidget(m_editObjectAction);
    objectButtons->addWidget(m_clearIconType);
    right->addLayout(objectButtons);
    // Two kinds of object carry an action, a button in ButtonAction() and an icon in LiveAction().
    // For anything else the click does nothing, and refreshTouchDetails() hides this button.
    connect(m_editObjectAction, &QPushButton::clicked, this, [this] {
        const auto t = SelectedTouchTemplate();
        const auto editing = t ? t->CurrentlyEditingObject() : nullptr;
        if (auto* actionButton = dynamic_cast<ConfigurationObjects::MicTemplates::IActionButton*>(editing.get()))
            editButtonAction_Click(actionButton->ButtonAction());
        else if (auto* icon = dynamic_cast<Touch::ActionIcon*>(editing.get()))
            editButtonAction_Click(icon->LiveAction());
    });
    connect(m_clearIconType, &QPushButton::clicked, this, [this] {
        const auto t = SelectedTouchTemplate();
        btnClearIconType_Click(t ? std::dynamic_pointer_cast<Touch::ActionIcon>(t->CurrentlyEditingObject()) : nullptr);
    });
    right->addWidget(buildZonePickerPanel(rightPanel));
    right->addStretch(1);
    return rightPanel;
}

// The edited zone-group picker's groups and the commands that add, remove and order them.
QWidget* MicTemplates::buildZonePickerPanel(QWidget* rightPanel)
{
    m_pickerPanel = new QGroupBox(tr("Zone Groups"), rightPanel);
    m_pickerPanel->setObjectName(QStringLiteral("PickerPanel"));
    auto* pickerLayout = new QVBoxLayout(m_pickerPanel);
    m_zoneList = new QListWidget(m_pickerPanel);
    m_zoneList->setObjectName(QStringLiteral("lvZones"));
    pickerLayout->addWidget(m_zoneList);
    auto* pickerButtons = new QGridLayout;
    auto* addZone = button(m_pickerPanel, "btnAddZoneToPicker", tr("Add"));
    auto* removeZone = button(m_pickerPanel, "btnRemoveZonePickerZone", tr("Remove"));
    auto* up = button(m_pickerPanel, "btnUp", tr("Up"));
    auto* down = button(m_pickerPanel, "btnDown", tr("Down"));
    // Two by two, as the templates' own commands: a row of four would widen the whole panel.
    pickerButtons->addWidget(addZone, 0, 0);
    pickerButtons->addWidget(removeZone, 0, 1);
    pickerButtons->addWidget(up, 1, 0);
    pickerButtons->addWidget(down, 1, 1);
    pickerLayout->addLayout(pickerButtons);
    // Looks the picker up at the time of the call and gives null when there is no template or the
    // edited object is something else; the handlers accept null. Each connection below keeps its
    // own copy of this lambda.
    const auto editedPicker = [this]() -> PickerPtr {
        const auto t = SelectedTouchTemplate();
        return t ? std::dynamic_pointer_cast<Touch::ZoneGroupPicker>(t->CurrentlyEditingObject()) : nullptr;
    };
    connect(addZone, &QPushButton::clicked, this, [this, editedPicker] { btnAddZoneToPicker_Click(editedPicker()); });
    connect(removeZone, &QPushButton::clicked, this, [this, editedPicker] { btnRemoveZonePickerZone_Click(editedPicker()); });
    connect(up, &QPushButton::clicked, this, [this, editedPicker] { btnUp_Click(editedPicker()); });
    connect(down, &QPushButton::clicked, this, [this, editedPicker] { btnDown_Click(editedPicker()); });
    connect(m_zoneList, &QListWidget::currentRowChanged, this, [this, editedPicker](int row) {
        const auto picker = editedPicker();
        if (m_filling || !picker || !Context())
            return;
        // A row stands for the ID at the same position. With IDs 7 and 3, row 1 gives 3, and the
        // zone group with ID 3 becomes the picker's selection.
        if (row >= 0 && row < picker->ObjectIDs().size()) {
            const qint32 id = picker->ObjectIDs().at(row);
            for (const auto& group : Context()->ConfigSystem()->ZoneGroups()) {
                if (group && group->ID() == id) {
                    picker->SetCurrentlySelectedObject(group);
                    break;
                }
            }
        }
        // Puts the list back in step with the picker. If no group has the ID, the picker's
        // selection is unchanged and the marked row returns to it.
        lvZones_SelectionChanged();
    });

    return m_pickerPanel;
}

// ---- Set-up and tabs ----

void MicTemplates::ApplyContext(ContextPtr context)
{
    // The base stores the context first; from here on it is read through Context(), as the
    // argument has been moved from.
    QivPageBase::ApplyContext(std::move(context));
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    if (!root)
        return;
    // A visit of its own: what the last visit followed is let go first.
    disconnect(m_rootConnection);
    for (auto& subscription : m_rootSubscriptions)
        subscription.Disconnect();
    m_rootSubscriptions.clear();
    // Replaces the view model of an earlier visit. Destroying the old one also ends its connection
    // to viewModelChanged().
    m_viewModel = std::make_unique<MicTemplatesConfiguration>(root);
    connect(m_viewModel.get(), &MicTemplatesConfiguration::PropertyChanged, this, &MicTemplates::viewModelChanged);
    m_rootConnection = connect(root.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString&) { refreshLater(); });
    // Adding and removing templates is reported by the lists themselves. The phase before a change
    // is skipped, since the list would still have its old rows.
    m_rootSubscriptions.append(root->MicTemplatesM33().Subscribe(this, [this](const auto& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            refreshLater();
    }));
    m_rootSubscriptions.append(root->TouchMicTemplates().Subscribe(this, [this](const auto& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            refreshLater();
    }));

    if (root->IsDante()) {
        // Looked up by widget, so a later visit finds -1 and removes nothing further. removeTab()
        // does not delete the page, and refreshM33() can go on filling its widgets.
        const int index = m_pvtMain->indexOf(m_pvtM33);
        if (index >= 0)
            m_pvtMain->removeTab(index);
        m_pvtM33->hide();
    }
    // The type of the last selected template decides which tab opens. The button/LCD tab must also
    // still be present, as it may have been removed just above.
    const auto last = MicTemplatesConfiguration::LastSelectedTemplate();
    if (std::holds_alternative<MicTemplatesConfiguration::M33Ptr>(last) && m_pvtMain->indexOf(m_pvtM33) >= 0)
        m_pvtMain->setCurrentWidget(m_pvtM33);
    else if (std::holds_alternative<MicTemplatesConfiguration::M61Ptr>(last))
        m_pvtMain->setCurrentWidget(m_pvtTouch);
    // Called directly, not left to a notice, since the view model was given its state before this
    // page connected. The refresh is immediate too, so the page is filled when this method
    // returns.
    followM33Template();
    followTouchTemplate();
    refresh();
}

void MicTemplates::pvtMain_OnSelectionChanged(int index)
{
    if (!m_viewModel)
        return;
    // Compares widgets, not numbers: once the button/LCD tab is removed, the touch tab moves from
    // index 1 to 0.
    QWidget* shown = m_pvtMain->widget(index);
    if (shown == m_pvtTouch)
        MicTemplatesConfiguration::SetLastSelectedTemplate(m_viewModel->CurrentlySelectedM61Template());
    else if (shown == m_pvtM33)
        MicTemplatesConfiguration::SetLastSelectedTemplate(m_viewModel->CurrentlySelectedM33Template());
}

// The two names must match what the view model announces. They move the connections to the newly
// selected template; any other name just queues a refresh.
void MicTemplates::viewModelChanged(const QString& name)
{
    if (name == QLatin1String("CurrentlySelectedM33Template"))
        followM33Template();
    else if (name == QLatin1String("CurrentlySelectedM61Template"))
        followTouchTemplate();
    refreshLater();
}

// Moves everything that depends on the selected button/LCD template over to the current one. The
// old connections are cut first, so calling this repeatedly does not multiply the notices.
void MicTemplates::followM33Template()
{
    for (const auto& c : m_m33Connections)
        disconnect(c);
    m_m33Connections.clear();
    m_m33Subscription.Disconnect();
    // Holding a shared pointer keeps the template alive as long as it is followed, and lets
    // refreshM33() see whether the selection has moved on.
    m_followedM33 = m_viewModel ? m_viewModel->CurrentlySelectedM33Template() : nullptr;
    // Form and preview are set before the null test, so that losing the selection also empties
    // them.
    m_m33Form->SetCurrentItem(std::dynamic_pointer_cast<GUI::QivViewModelBase>(m_followedM33));
    m_preview->SetDataContext(std::dynamic_pointer_cast<GUI::QivViewModelBase>(m_followedM33));
    if (!m_followedM33)
        return;
    if (auto* model = asViewModel(m_followedM33.get()))
        m_m33Connections.append(connect(model, &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString&) { refreshLater(); }));
    // The order and number of the buttons are watched on the list; the connection above covers the
    // template's own properties.
    m_m33Subscription = m_followedM33->ButtonList().Subscribe(this, [this](const auto& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            refreshLater();
    });
}

// The touch counterpart of followM33Template(): detach, take the new template, hand it to the
// form, attach again. Pages and alternate templates are separate lists and need a subscription
// each.
void MicTemplates::followTouchTemplate()
{
    for (const auto& c : m_touchConnections)
        disconnect(c);
    m_touchConnections.clear();
    for (auto& subscription : m_touchSubscriptions)
        subscription.Disconnect();
    m_touchSubscriptions.clear();
    m_followedTouch = SelectedTouchTemplate();
    m_touchForm->SetCurrentItem(std::dynamic_pointer_cast<GUI::QivViewModelBase>(m_followedTouch));
    if (!m_followedTouch)
        return;
    m_touchConnections.append(
        connect(m_followedTouch.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString&) { refreshLater(); }));
    m_touchSubscriptions.append(m_followedTouch->PageList().Subscribe(this, [this](const auto& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            refreshLater();
    }));
    m_touchSubscriptions.append(m_followedTouch->AlternateTemplateIds().Subscribe(this, [this](const auto& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            refreshLater();
    }));
}

// Merges a burst of notices into one refresh. Moving a button, for instance, removes and inserts
// it, which gives two list changes but one rebuild. Queuing also keeps the rebuild from deleting a
// cell's button while its click is still being handled.
void MicTemplates::refreshLater()
{
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection);
}

void MicTemplates::refresh()
{
    // Cleared before the work, so that a change made during the refresh can queue another one.
    m_refreshQueued = false;
    if (!m_viewModel)
        return;
    refreshM33();
    refreshTouch();
}

void MicTemplates::refreshM33()
{
    // Makes sure the form, preview and connections belong to the template about to be shown. This
    // runs before m_filling is set.
    if (m_followedM33 != m_viewModel->CurrentlySelectedM33Template())
        followM33Template();
    // Stays set until the method ends, which also covers refreshButtons(); that method relies on
    // it and does not set the flag itself.
    const QScopedValueRollback filling(m_filling, true);
    const auto& templates = m_viewModel->Data().MicTemplatesM33();
    const auto selected = m_viewModel->CurrentlySelectedM33Template();
    m_m33List->clear();
    int selectedRow = -1;
    for (qsizetype i = 0; i < templates.size(); ++i) {
        const auto& t = templates.at(i);
        // A null entry still gets a blank row, because a skipped one would shift the later rows
        // against the model's indices.
        m_m33List->addItem(plainItem(t ? t->DisplayString() : QString()));
        if (t == selected)
            selectedRow = int(i);
    }
    // With no selected template this is row -1, which leaves the list without a current row.
    m_m33List->setCurrentRow(selectedRow);
    refreshButtons();
}

// Rebuilds the grid from the selected template, one row per button, with new items and cell
// widgets. Must run with m_filling set, as the filling emits itemChanged and currentCellChanged.
void MicTemplates::refreshButtons()
{
    const auto t = m_viewModel->CurrentlySelectedM33Template();
    m_buttonGrid->clearContents();
    m_buttonGrid->setRowCount(t ? int(t->ButtonList().size()) : 0);
    if (!t)
        return;
    const auto selected = t->CurrentlySelectedButton();
    int selectedRow = -1;
    for (qsizetype i = 0; i < t->ButtonList().size(); ++i) {
        const ButtonPtr b = t->ButtonList().at(i);
        const int row = int(i);
        // An unset caption is shown as an empty text.
        auto* caption1 = new QTableWidgetItem(b->Caption1().value_or(QString()));
        caption1->setBackground(b->BackgroundBrush());
        caption1->setForeground(b->TextBrush());
        auto* caption2 = new QTableWidgetItem(b->Caption2().value_or(QString()));
        caption2->setBackground(b->BackgroundBrush());
        caption2->setForeground(b->TextBrush());
        const auto action = b->ButtonAction();
        // A button without an action shows the text of its scroll box here instead.
        auto* actionText = new QTableWidgetItem(action ? action->DisplayString() : b->ScrollBoxText());
        // Made read-only, because the itemChanged handler writes back only the captions and an
        // edit here would be lost.
        actionText->setFlags(actionText->flags() & ~Qt::ItemIsEditable);
        m_buttonGrid->setItem(row, 0, caption1);
        m_buttonGrid->setItem(row, 1, caption2);
        m_buttonGrid->setItem(row, 2, actionText);
        auto* cell = new QWidget;
        auto* cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(2, 0, 2, 0);
        // The cell's lambdas hold the button weakly: the table does not keep a removed button
        // alive, and a click that comes too late does nothing.
        const std::weak_ptr<MicM33Button> weak = b;
        struct RowButton {
            const char* Name;
            const char* Text;
            void (MicTemplates::*Handler)(const ButtonPtr&);
        };
        // Built once and shared by all rows. QT_TR_NOOP only marks the texts for translation; tr()
        // translates them as the buttons are made. The handlers share one signature, so they can
        // be called through a member pointer.
        static const RowButton rowButtons[] = {
            {"btnMoveUp", QT_TR_NOOP("Up"), &MicTemplates::btnMoveUp_Click},
            {"btnMoveDown", QT_TR_NOOP("Down"), &MicTemplates::btnMoveDown_Click},
            {"btnOpenScrollEditor", QT_TR_NOOP("Scroll Box"), &MicTemplates::btnOpenScrollEditor_Click},
            {"btnAddButtonAction", QT_TR_NOOP("Add Action"), &MicTemplates::btnAddButtonAction_Click},
            {"btnEditButtonAction", QT_TR_NOOP("Edit Action"), &MicTemplates::btnEditButtonAction_Click},
            {"btnRemoveButtonAction", QT_TR_NOOP("Remove Action"), &MicTemplates::btnRemoveButtonAction_Click},
        };
        for (const auto& rowButton : rowButtons) {
            auto* pushButton = new QPushButton(tr(rowButton.Text), cell);
            pushButton->setObjectName(QString::fromLatin1(rowButton.Name));
            // Copied into the lambda, so the connection depends on the pointer value alone and not
            // on the loop variable.
            const auto handler = rowButton.Handler;
            connect(pushButton, &QPushButton::clicked, this, [this, weak, handler] {
                if (const auto row = weak.lock())
                    (this->*handler)(row);
            });
            cellLayout->addWidget(pushButton);
        }
        // The table takes ownership of the cell widget and of the buttons inside it.
        m_buttonGrid->setCellWidget(row, 5, cell);
        // The colours: a palette picker each, writing the button and restyling its captions.
        struct ColorColumn {
            int Column;
            const char* Name;
            MicM33Button::Color (MicM33Button::*Get)();
            void (MicM33Button::*Set)(const std::optional<MicM33Button::Color>&);
        };
        // Ties each colour column to its getter and setter, so both pickers go through the same
        // code below.
        static const ColorColumn colorColumns[] = {
            {3, "TextColorPicker", &MicM33Button::TextColor, &MicM33Button::SetTextColor},
            {4, "BackgroundColorPicker", &MicM33Button::BackgroundColor, &MicM33Button::SetBackgroundColor},
        };
        for (const auto& column : colorColumns) {
            auto* picker = new Controls::MicTemplates::MicColorPicker;
            picker->setObjectName(QString::fromLatin1(column.Name));
            // Set before the signal is connected, so showing the stored colour does not write it
            // back.
            picker->SetSelectedColorRecord(((*b).*column.Get)());
            const auto set = column.Set;
            // The bare picker pointer is valid here because the picker itself sends the signal. A
            // picker without a chosen colour changes nothing.
            connect(picker, &Controls::MicTemplates::MicColorPicker::SelectedColorRecordChanged, this, [this, weak, picker, set] {
                const auto button = weak.lock();
                if (m_filling || !button || !picker->SelectedColorRecord())
                    return;
                ((*button).*set)(picker->SelectedColorRecord());
                // Recolours the captions at once, without rebuilding the row that holds the picker
                // in use.
                restyleButtonRow(button);
            });
            m_buttonGrid->setCellWidget(row, column.Column, picker);
        }
        if (b == selected)
            selectedRow = row;
    }
    // selectRow() is reached with a real row only; with no selected button the grid stays without
    // a selection.
    if (selectedRow >= 0)
        m_buttonGrid->selectRow(selectedRow);
    // Fits the column to the row buttons just inserted, so this has to come after the loop.
    m_buttonGrid->resizeColumnToContents(5);
}

void MicTemplates::restyleButtonRow(const ButtonPtr& button)
{
    const auto t = m_viewModel ? m_viewModel->CurrentlySelectedM33Template() : nullptr;
    // The row is looked up again, because the button may have moved since its picker was made. If
    // the model has a fourth button, index 3, while the table still has 3 rows, nothing is styled
    // and the next refresh does it.
    const qsizetype row = t ? t->ButtonList().indexOf(button) : -1;
    if (row < 0 || row >= m_buttonGrid->rowCount())
        return;
    for (int column : {0, 1}) {
        if (QTableWidgetItem* item = m_buttonGrid->item(int(row), column)) {
            item->setBackground(button->BackgroundBrush());
            item->setForeground(button->TextBrush());
        }
    }
}

void MicTemplates::refreshTouch()
{
    // As in refreshM33(), connections and form are brought to the selected template before
    // anything is filled.
    if (m_followedTouch != SelectedTouchTemplate())
        followTouchTemplate();
    // Covers refreshTouchDetails() as well, which is called below and fills three more lists.
    const QScopedValueRollback filling(m_filling, true);
    const auto& templates = m_viewModel->Data().TouchMicTemplates();
    const auto selected = m_viewModel->CurrentlySelectedM61Template();
    m_touchList->clear();
    int selectedRow = -1;
    for (qsizetype i = 0; i < templates.size(); ++i) {
        const auto& t = templates.at(i);
        const auto touch = std::dynamic_pointer_cast<Touch::TouchMicTemplate>(t);
        // An entry that is not a touch template gets a blank row, which keeps row numbers equal to
        // model indices.
        m_touchList->addItem(plainItem(touch ? touch->DisplayString() : QString()));
        if (t == selected)
            selectedRow = int(i);
    }
    m_touchList->setCurrentRow(selectedRow);
    refreshTouchDetails();
}

// Fills what depends on the selected touch template: page strip, canvas, alternate templates,
// object form and zone groups. Must run with m_filling set, or clearing the page strip would
// change the template's selected page.
void MicTemplates::refreshTouchDetails()
{
    const auto t = SelectedTouchTemplate();
    m_pageList->clear();
    m_alternateList->clear();
    m_zoneList->clear();
    // Without a template the canvas and the form are emptied and the controls for an edited object
    // hidden, so nothing of the former template stays on view.
    if (!t) {
        m_canvas->Show(nullptr, nullptr);
        m_objectForm->SetCurrentItem(nullptr);
        m_pickerPanel->setVisible(false);
        m_clearIconType->setVisible(false);
        m_editObjectAction->setVisible(false);
        return;
    }
    const auto selectedPage = t->CurrentlySelectedPage();
    int pageRow = -1;
    for (qsizetype i = 0; i < t->PageList().size(); ++i) {
        const auto& page = t->PageList().at(i);
        // Numbered from 1 for the reader: index 0 appears as "1." followed by the type name.
        m_pageList->addItem(plainItem(QStringLiteral("%1. %2").arg(i + 1).arg(page->PageTypeName())));
        if (page == selectedPage)
            pageRow = int(i);
    }
    m_pageList->setCurrentRow(pageRow);
    m_canvas->Show(t, selectedPage);

    for (const auto& candidate : m_viewModel->AvailableAlternateTemplates()) {
        const auto touch = std::dynamic_pointer_cast<Touch::TouchMicTemplate>(candidate);
        auto* item = plainItem(touch ? touch->DisplayString() : QString());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An empty answer means the relation cannot be determined, which is shown as partially
        // checked and so differs from a plain no.
        const auto checked = AlternateMicTemplates_Loaded(touch);
        item->setCheckState(!checked ? Qt::PartiallyChecked : (*checked ? Qt::Checked : Qt::Unchecked));
        m_alternateList->addItem(item);
    }

    const auto editing = t->CurrentlyEditingObject();
    // The form is given the object again only if it is a different one, so that a refresh caused
    // by an edit in this form does not reset it.
    if (m_objectForm->CurrentItem() != editing)
        m_objectForm->SetCurrentItem(editing);
    const auto picker = std::dynamic_pointer_cast<Touch::ZoneGroupPicker>(editing);
    const bool isIcon = dynamic_cast<Touch::ActionIcon*>(editing.get()) != nullptr;
    m_pickerPanel->setVisible(picker != nullptr);
    m_clearIconType->setVisible(isIcon);
    // The action button is for the two kinds its click handler knows: icons and action buttons.
    m_editObjectAction->setVisible(isIcon || dynamic_cast<ConfigurationObjects::MicTemplates::IActionButton*>(editing.get()));
    if (picker && Context()) {
        const auto& groups = Context()->ConfigSystem()->ZoneGroups();
        for (const quint16 id : picker->ObjectIDs()) {
            // An ID that no zone group has is shown as its number. Each ID thus keeps a row, and
            // rows stay equal to positions in ObjectIDs().
            QString text = QString::number(id);
            for (const auto& group : groups) {
                if (group && group->ID() == id) {
                    text = group->DisplayString();
                    break;
                }
            }
            m_zoneList->addItem(plainItem(text));
        }
        // Marks the picker's selected group again, since clearing the list has dropped the current
        // row.
        lvZones_SelectionChanged();
    }
}

// Null before the first context, without a selection, or if the selected entry is not a
// TouchMicTemplate; callers test for it.
MicTemplates::TouchPtr MicTemplates::SelectedTouchTemplate() const
{
    return m_viewModel ? std::dynamic_pointer_cast<Touch::TouchMicTemplate>(m_viewModel->CurrentlySelectedM61Template()) : nullptr;
}

// Starts a coroutine after the current event handler has returned. The closure goes away with the
// queued call, so the lambdas passed in must use their captures only before their first wait; the
// coroutines they call hold or copy what they need later.
void MicTemplates::runQueued(std::function<QCoro::Task<>()> work)
{
    // With the page as context object, Qt discards the call if the page is destroyed before it
    // runs.
    QMetaObject::invokeMethod(
        this, [work = std::move(work)] { AsyncExtensions::Forget(work()); }, Qt::QueuedConnection);
}

// The index an entry gets by moving one step, or none if it would leave the list. With 3 entries,
// index 1 and step 1 give 2, while index 0 and step -1 give none. An index of -1 from a failed
// search also gives none, so callers need no test of their own.
std::optional<qsizetype> MicTemplates::MovedIndex(qsizetype count, qsizetype index, int step)
{
    const qsizetype target = index + step;
    if (index < 0 || index >= count || target < 0 || target >= count || step == 0)
        return std::nullopt;
    return target;
}

// ---- Button/LCD tab ----

void MicTemplates::btnAddM33Template_Click()
{
    if (!m_viewModel)
        return;
    auto& root = m_viewModel->Data();
    // Built and named first, then added, and selected last, so that the selection refers to a
    // template the root already holds.
    auto created = std::make_shared<MicM33Template>(&root);
    created->SetDescription(QString::fromLatin1(NewM33TemplateText));
    root.AddMicM33Template(created);
    m_viewModel->SetCurrentlySelectedM33Template(created);
}

void MicTemplates::btnRemoveM33Template_Click()
{
    // The weak pointer is tested when the queued work starts, not when it is queued.
    runQueued([self = QPointer(this)]() -> QCoro::Task<> {
        if (self)
            co_await self->RemoveM33TemplateAsync();
    });
}

QCoro::Task<> MicTemplates::RemoveM33TemplateAsync()
{
    const QPointer<MicTemplates> self(this);
    // The template is fixed before the question, so the one named to the operator is the one
    // removed even if the selection changes meanwhile.
    const auto t = m_viewModel ? m_viewModel->CurrentlySelectedM33Template() : nullptr;
    if (!t)
        co_return;
    try {
        QCoro::Task<bool> asked = GUI::Messages::UserVerifyDeletionAsync(t->DisplayString());
        const bool yes = co_await std::move(asked);
        // self is tested before m_viewModel, which is a member and must not be read once the page
        // is gone.
        if (!yes || !self || !m_viewModel)
            co_return;
        auto& root = m_viewModel->Data();
        root.RemoveMicM33Template(t);
        root.TrackPropertyChanged(false, QStringLiteral("MicTemplatesM33"));
    } catch (const std::exception&) {
        GUI::Messages::SendError(QStringLiteral("Error removing template"));
    }
}

void MicTemplates::btnAddTemplateButton_Click()
{
    const auto t = m_viewModel ? m_viewModel->CurrentlySelectedM33Template() : nullptr;
    if (!t)
        return;
    // The new button starts with the template's default colours. It is in the list before it is
    // selected, so the refresh finds its row.
    auto created = std::make_shared<MicM33Button>(t.get());
    created->SetBackgroundColor(t->DefaultButtonColor());
    created->SetTextColor(t->DefaultTextColor());
    t->AddButton(created);
    t->SetCurrentlySelectedButton(created);
}

void MicTemplates::btnRemoveTemplateButton_Click()
{
    runQueued([self = QPointer(this)]() -> QCoro::Task<> {
        if (self)
            co_await self->RemoveTemplateButtonAsync();
    });
}

QCoro::Task<> MicTemplates::RemoveTemplateButtonAsync()
{
    // Template and button are held as local shared pointers. After the wait nothing of the page is
    // used, which is why no weak pointer to it is needed here.
    const auto t = m_viewModel ? m_viewModel->CurrentlySelectedM33Template() : nullptr;
    const ButtonPtr b = t ? t->CurrentlySelectedButton() : nullptr;
    if (!b)
        co_return;
    try {
        QCoro::Task<bool> asked = GUI::Messages::UserVerifyDeletionAsync(b->DisplayString());
        const bool yes = co_await std::move(asked);
        if (!yes)
            co_return;
        // The template's pending edit is kept, not dropped: a later cancel cannot bring the button
        // back anyway, and what the operator typed into the template stays.
        t->EndEdit();
        t->RemoveButton(b);
    } catch (const std::exception&) {
        GUI::Messages::SendError(QStringLiteral("Error deleting button"));
    }
}

void MicTemplates::btnMoveUp_Click(const ButtonPtr& button) { moveButton(button, -1); }

void MicTemplates::btnMoveDown_Click(const ButtonPtr& button) { moveButton(button, 1); }

// Shared by both directions. The target is worked out before the removal and is right after it
// too: moving B in A, B, C by 1 gives target 2; removal leaves A, C, and inserting at 2 gives A,
// C, B.
void MicTemplates::moveButton(const ButtonPtr& button, int step)
{
    const auto t = m_viewModel ? m_viewModel->CurrentlySelectedM33Template() : nullptr;
    if (!t || !button)
        return;
    if (const auto target = MovedIndex(t->ButtonList().size(), t->ButtonList().indexOf(button), step)) {
        t->RemoveButton(button);
        t->InsertButton(*target, button);
    }
}

void MicTemplates::btnEditTextTable_Click(const M33Ptr& micTemplate)
{
    if (!micTemplate)
        return;
    // The template is captured as a shared pointer, so it is still there when the queued work
    // runs.
    runQueued([self = QPointer(this), micTemplate]() -> QCoro::Task<> {
        if (self)
            co_await self->EditTextTableAsync(micTemplate);
    });
}

QCoro::Task<> MicTemplates::EditTextTableAsync(M33Ptr micTemplate)
{
    try {
        const auto host = GUI::Messages::DialogHost();
        // Thrown so that a missing host ends in the same message as other failures of this method.
        if (!host)
            throw std::runtime_error("There is no dialog host");
        auto dialog = std::make_unique<Controls::MicTemplates::MicM33TemplateTextEditor>(window());
        dialog->SetEditTemplate(micTemplate);
        QCoro::Task<Platform::ContentDialogResult> shown = Helpers::DialogExtensions::ShowSingleAsync(*host, *dialog);
        // The dialog was given the template itself, and its result is not looked at. It lives in
        // the coroutine's frame and is deleted when this method ends.
        co_await std::move(shown);
    } catch (const std::exception&) {
        GUI::Messages::SendError(QStringLiteral("Error editing text table"));
    }
}

void MicTemplates::btnOpenScrollEditor_Click(const ButtonPtr& button)
{
    if (!button)
        return;
    // A button without a scroll box gets one on first use, before the form is opened. An existing
    // one is left as it is.
    if (!button->ScrollBox())
        button->SetScrollBox(std::make_shared<MicM33ScrollBox>(button.get()));
    auto* owner = button->ParentTemplate();
    if (!Context() || !owner)
        return;
    // The form is opened with two IDs, the template's first and the button's second.
    Context()->Navigate(Views::Common::MicM33ScrollBoxForm::staticMetaObject, {owner->ID(), button->ID()});
}

void MicTemplates::btnAddButtonAction_Click(const ButtonPtr& button)
{
    const auto t = m_viewModel ? m_viewModel->CurrentlySelectedM33Template() : nullptr;
    if (!t || !button)
        return;
    ConfigurationObjects::IMorv* root = t->ParentSystem();
    // The two captions joined by a blank: "Front" and "Door" give "Front Door". An unset caption
    // counts as empty, but the blank stays.
    const QString description = button->Caption1().value_or(QString()) + QLatin1Char(' ') + button->Caption2().value_or(QString());
    // A template without a parent system also ends here with no action; the operator then sees the
    // message and the button is left unchanged.
    const auto action = root ? Controls::MicTemplates::M33StationAction::Add(*root, description) : nullptr;
    if (!action) {
        GUI::Messages::SendError(QString::fromLatin1(NoDefaultStationText));
        return;
    }
    // Assigned before the editor opens, so the button already refers to the action being edited.
    button->SetButtonAction(action);
    if (Context())
        Context()->Navigate(Views::Common::ActionEditorForm::staticMetaObject, {action->ID()});
}

void MicTemplates::btnEditButtonAction_Click(const ButtonPtr& button)
{
    const auto t = m_viewModel ? m_viewModel->CurrentlySelectedM33Template() : nullptr;
    // A button without an action has nothing to open, so its click is ignored.
    if (!t || !button || !button->ButtonAction() || !Context())
        return;
    Context()->Navigate(Views::Common::ActionEditorForm::staticMetaObject, {button->ButtonActionID().value_or(0)});
}

void MicTemplates::btnRemoveButtonAction_Click(const ButtonPtr& button)
{
    const auto t = m_viewModel ? m_viewModel->CurrentlySelectedM33Template() : nullptr;
    if (t && button)
        button->ClearButtonAction();
}

// ---- Touch-screen tab ----

void MicTemplates::btnAddM61Template_Click()
{
    if (!m_viewModel)
        return;
    auto& root = m_viewModel->Data();
    // Same order as for the button/LCD templates: name, add to the root, then select.
    auto created = std::make_shared<Touch::TouchMicTemplate>(&root);
    created->SetName(QString::fromLatin1(NewTouchTemplateText));
    root.AddTouchMicTemplate(created);
    m_viewModel->SetCurrentlySelectedM61Template(created);
}

void MicTemplates::btnRemoveM61Template_Click()
{
    runQueued([self = QPointer(this)]() -> QCoro::Task<> {
        if (self)
            co_await self->RemoveM61TemplateAsync();
    });
}

QCoro::Task<> MicTemplates::RemoveM61TemplateAsync()
{
    const QPointer<MicTemplates> self(this);
    // Held across the question, so the template asked about is the one removed, whatever is
    // selected afterwards.
    const auto t = SelectedTouchTemplate();
    if (!t)
        co_return;
    try {
        // An unset name reads as a blank.
        QString name = t->Name();
        // A name of nothing but blanks is replaced too, so that the question does not show an
        // empty name.
        if (name.trimmed().isEmpty())
            name = QString::fromLatin1(UnnamedTemplateText);
        QCoro::Task<bool> asked = GUI::Messages::UserVerifyDeletionAsync(name);
        const bool yes = co_await std::move(asked);
        if (!yes || !self || !m_viewModel)
            co_return;
        // The pages give up their references while the template still belongs to the root; the
        // removal follows.
        for (const auto& page : t->PageList().items())
            page->CleanupReferences();
        auto& root = m_viewModel->Data();
        root.RemoveTouchMicTemplate(t);
        root.TrackPropertyChanged(false, QStringLiteral("TouchMicTemplates"));
    } catch (const std::exception&) {
        GUI::Messages::SendError(QStringLiteral("Error removing touch template"));
    }
}

void MicTemplates::btnAddTemplatePage_Click(const TouchPtr& row)
{
    if (!row)
        return;
    runQueued([self = QPointer(this), row]() -> QCoro::Task<> {
        if (self)
            co_await self->AddTemplatePageAsync(row);
    });
}

// Shows the page dialog, makes a page of the chosen kind and adds it to the template it was
// started for, which the parameter keeps alive even if another one is selected by then.
QCoro::Task<> MicTemplates::AddTemplatePageAsync(TouchPtr row)
{
    if (!row)
        co_return;
    try {
        const auto host = GUI::Messages::DialogHost();
        if (!host)
            throw std::runtime_error("There is no dialog host");
        auto dialog = std::make_unique<Controls::MicTemplates::AddTemplatePageDialog>(*row, window());
        QCoro::Task<Platform::ContentDialogResult> shown = Helpers::DialogExtensions::ShowSingleAsync(*host, *dialog);
        const auto result = co_await std::move(shown);
        if (result != Platform::ContentDialogResult::Primary)
            co_return;
        const QMetaObject* chosen = dialog->PageType();
        // Compares addresses of meta-objects. No match, including a null choice, ends the method
        // without a page.
        const auto kind = std::find_if(PageKinds.begin(), PageKinds.end(), [chosen](const PageKind& k) { return k.Type == chosen; });
        if (kind == PageKinds.end())
            co_return;
        const bool isFas = kind->Type == &Touch::ButtonPageFasWidget::staticMetaObject;
        // Looks at the pages present after the dialog has closed, so one added in the meantime
        // counts as well.
        const bool hasFas = std::any_of(row->PageList().begin(), row->PageList().end(), [](const PagePtr& p) {
            return dynamic_cast<Touch::ButtonPageFasWidget*>(p.get()) != nullptr;
        });
        if (isFas && hasFas) {
            GUI::Messages::SendError(QStringLiteral("Only one FAS Widget per template"));
        } else {
            auto page = kind->Make(row.get());
            page->SetParent(row.get());
            row->AddTemplatePage(page);
        }
        // Runs after a refusal too: the last page in the list is selected in both cases, or none
        // if the list is empty.
        row->SetCurrentlySelectedPage(row->PageList().isEmpty() ? nullptr : row->PageList().at(row->PageList().size() - 1));
        row->ResetHorizontalImageAltered();
        row->ResetVerticalImageAltered();
    } catch (const std::exception&) {
        GUI::Messages::SendError(QStringLiteral("Error adding template page"));
    }
}

void MicTemplates::btnDeleteTemplatePage_Click()
{
    runQueued([self = QPointer(this)]() -> QCoro::Task<> {
        if (self)
            co_await self->DeleteTemplatePageAsync();
    });
}

QCoro::Task<> MicTemplates::DeleteTemplatePageAsync()
{
    // Both are taken before the question and held to the end. A selection changed meanwhile does
    // not turn the deletion on another page, and the page widget itself is not needed after the
    // wait.
    const auto t = SelectedTouchTemplate();
    const PagePtr page = t ? t->CurrentlySelectedPage() : nullptr;
    if (!page)
        co_return;
    try {
        QCoro::Task<bool> asked = GUI::Messages::UserVerifyDeletionAsync(page->PageTypeName() + QStringLiteral(" Page"));
        const bool yes = co_await std::move(asked);
        if (!yes)
            co_return;
        // The references are released first, then the page leaves the template. Clearing the
        // selection last keeps it from pointing at a removed page.
        page->CleanupReferences();
        t->RemoveTemplatePage(page);
        t->SetCurrentlySelectedPage(nullptr);
    } catch (const std::exception&) {
        GUI::Messages::SendError(QStringLiteral("Error deleting page"));
    }
}

void MicTemplates::leftButton_Click(const PagePtr& page) { movePage(page, -1); }

void MicTemplates::rightButton_Click(const PagePtr& page) { movePage(page, 1); }

void MicTemplates::movePage(const PagePtr& page, int step)
{
    // The template comes from the page itself and not from the selection, so the move takes place
    // in the list that holds the page. A null page or another kind of parent ends here.
    auto* parent = page ? dynamic_cast<Touch::TouchMicTemplate*>(page->Parent()) : nullptr;
    if (!parent)
        return;
    const auto target = MovedIndex(parent->PageList().size(), parent->PageList().indexOf(page), step);
    if (!target)
        return;
    parent->RemoveTemplatePage(page);
    parent->InsertTemplatePage(*target, page);
    // Selects the page again after the move, as it was out of the list for a moment between
    // removal and insertion.
    if (const auto t = SelectedTouchTemplate())
        t->SetCurrentlySelectedPage(page);
}

void MicTemplates::micObject_MouseDown(const ObjectPtr& object)
{
    if (const auto t = SelectedTouchTemplate())
        t->SetCurrentlyEditingObject(object);
}

void MicTemplates::btnClearIconType_Click(const IconPtr& icon)
{
    // An empty optional stands for no icon type; a null icon, when the edited object is something
    // else, is ignored.
    if (icon)
        icon->SetIconType(std::nullopt);
}

void MicTemplates::btnAddZoneToPicker_Click(const PickerPtr& picker)
{
    if (!picker)
        return;
    runQueued([self = QPointer(this), picker]() -> QCoro::Task<> {
        if (self)
            co_await self->AddZoneToPickerAsync(picker);
    });
}

QCoro::Task<> MicTemplates::AddZoneToPickerAsync(PickerPtr picker)
{
    if (!picker || !Context())
        co_return;
    try {
        const auto host = GUI::Messages::DialogHost();
        if (!host)
            throw std::runtime_error("There is no dialog host");
        auto dialog = std::make_unique<Controls::MicTemplates::ZoneGroupSelectorDialog>(window());
        // The dialog chooses from the zone groups as they are when it opens.
        dialog->SetZoneGroups(Context()->ConfigSystem()->ZoneGroups().items());
        QCoro::Task<Platform::ContentDialogResult> shown = Helpers::DialogExtensions::ShowSingleAsync(*host, *dialog);
        const auto result = co_await std::move(shown);
        // Read while the dialog still exists. Confirming without a chosen group adds nothing, the
        // same as cancelling.
        const auto group = dialog->SelectedZoneGroup();
        if (result != Platform::ContentDialogResult::Primary || !group)
            co_return;
        // The ID goes in first, so that the group selected next already has a position in the
        // picker.
        picker->AddObjectId(quint16(group->ID()));
        picker->SetCurrentlySelectedObject(group);
    } catch (const std::exception&) {
        GUI::Messages::SendError(QStringLiteral("Error selecting zone group"));
    }
}

void MicTemplates::btnRemoveZonePickerZone_Click(const PickerPtr& picker)
{
    if (!picker)
        return;
    // Removes the group selected in the picker, not the marked list row;
    // lvZones_SelectionChanged() keeps the two in step.
    if (const auto selected = picker->CurrentlySelectedObject())
        picker->RemoveObjectId(quint16(selected->ID()));
}

void MicTemplates::btnUp_Click(const PickerPtr& picker) { moveZoneGroup(picker, -1); }

void MicTemplates::btnDown_Click(const PickerPtr& picker) { moveZoneGroup(picker, 1); }

void MicTemplates::moveZoneGroup(const PickerPtr& picker, int step)
{
    const auto selected = picker ? picker->CurrentlySelectedObject() : nullptr;
    if (!selected)
        return;
    // The picker keeps its IDs as quint16, so the group's ID is converted once and used for
    // search, removal and insertion alike.
    const quint16 id = quint16(selected->ID());
    // With IDs 4, 9 and 2 and 9 selected, a step of 1 gives target 2; removal leaves 4, 2, and
    // inserting at 2 gives 4, 2, 9. An ID not in the list gives no target.
    const auto target = MovedIndex(picker->ObjectIDs().size(), picker->ObjectIDs().indexOf(id), step);
    if (!target)
        return;
    picker->RemoveObjectId(id);
    picker->InsertObjectId(*target, id);
    // Selects the group again once its ID is back in the list, so repeated clicks go on moving the
    // same group.
    picker->SetCurrentlySelectedObject(selected);
}

void MicTemplates::lvZones_SelectionChanged()
{
    const auto t = SelectedTouchTemplate();
    const auto picker = t ? std::dynamic_pointer_cast<Touch::ZoneGroupPicker>(t->CurrentlyEditingObject()) : nullptr;
    if (!picker)
        return;
    const auto selected = picker->CurrentlySelectedObject();
    const int row = selected ? int(picker->ObjectIDs().indexOf(quint16(selected->ID()))) : -1;
    // setCurrentRow() emits currentRowChanged, whose handler calls this method again; the flag
    // makes that handler return at once. If it was already set by a refresh, the rollback restores
    // it to set.
    const QScopedValueRollback filling(m_filling, true);
    m_zoneList->setCurrentRow(row);
}

// Three answers: yes, no, or none when there is no selected template or the candidate is not a
// touch template.
std::optional<bool> MicTemplates::AlternateMicTemplates_Loaded(const TouchPtr& candidate) const
{
    const auto t = SelectedTouchTemplate();
    if (!t || !candidate)
        return std::nullopt;
    return t->AlternateTemplateIds().contains(candidate->ID());
}

// The relation is kept on both sides: linking templates 1 and 2 stores 2 in the first and 1 in the
// second. Each side is tested separately, so a link held on one side only is completed without a
// duplicate.
void MicTemplates::AlternateMicTemplate_Checked(const TouchPtr& candidate)
{
    const auto t = SelectedTouchTemplate();
    if (!t || !candidate)
        return;
    if (!t->AlternateTemplateIds().contains(candidate->ID()))
        t->AddAlternateTemplateId(candidate->ID());
    if (!candidate->AlternateTemplateIds().contains(t->ID()))
        candidate->AddAlternateTemplateId(t->ID());
}

// The mirror image of checking: the link is taken off both templates, and a side that lacks it is
// skipped.
void MicTemplates::AlternateMicTemplate_UnChecked(const TouchPtr& candidate)
{
    const auto t = SelectedTouchTemplate();
    if (!t || !candidate)
        return;
    if (t->AlternateTemplateIds().contains(candidate->ID()))
        t->RemoveAlternateTemplateId(candidate->ID());
    if (candidate->AlternateTemplateIds().contains(t->ID()))
        candidate->RemoveAlternateTemplateId(t->ID());
}

void MicTemplates::ChooseTemplateBackgroundImage(const TouchPtr& row)
{
    if (!row)
        return;
    runQueued([self = QPointer(this), row]() -> QCoro::Task<> {
        if (self)
            co_await self->ChooseTemplateBackgroundImageAsync(row);
    });
}

QByteArray MicTemplates::ScaledBackgroundPng(const QString& path, bool horizontal)
{
    QImageReader reader(path);
    // Must precede read(): it applies the orientation stored in the picture, so a photo taken
    // sideways is turned before scaling.
    reader.setAutoTransform(true);
    const QImage decoded = reader.read();
    // A file that cannot be read or decoded gives a null image. The caller catches the exception
    // and shows its own message without this detail.
    if (decoded.isNull())
        throw std::runtime_error("The picture cannot be decoded: " + reader.errorString().toStdString());
    // Stretched to exactly the size for the orientation: a picture of other proportions is
    // distorted, not cropped or padded.
    const QImage scaled = decoded.scaled(horizontal ? HorizontalBackgroundSize : VerticalBackgroundSize, Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!scaled.save(&buffer, "PNG"))
        throw std::runtime_error("The picture cannot be encoded as PNG");
    return bytes;
}

QCoro::Task<> MicTemplates::ChooseTemplateBackgroundImageAsync(TouchPtr row)
{
    if (!row)
        co_return;
    try {
        // The file picker is reached through the shell of this one context type. Each step may
        // yield null, which falls through to the single test below.
        auto* online = dynamic_cast<Repositories::InMemoryMorvContext*>(Context().get());
        const auto shell = online ? online->Shell() : nullptr;
        const auto pickers = shell ? shell->Pickers : nullptr;
        if (!pickers)
            throw std::runtime_error("There is no file picker to choose the picture with");
        const QList<Repositories::IFilePickers::FileType> types{
            {QStringLiteral("PNG"), {QStringLiteral(".png")}},
            {QStringLiteral("BMP"), {QStringLiteral(".bmp")}},
            {QStringLiteral("JPEG"), {QStringLiteral(".jpg")}},
        };
        QCoro::Task<std::optional<QString>> picked = pickers->PickOpenFileAsync(types, Repositories::IFilePickers::StartFolder::Default);
        const std::optional<QString> file = co_await std::move(picked);
        // No file means the operator cancelled, so the present background stays.
        if (!file)
            co_return;
        // Read once after the file is chosen, so that the size of the scaled picture and the side
        // it is stored on agree.
        const bool horizontal = row->IsHorizontal();
        const QByteArray png = ScaledBackgroundPng(*file, horizontal);
        if (horizontal) {
            row->SetHorizontalBackgroundImageBytes(png);
            row->ResetHorizontalImageAltered();
        } else {
            row->SetVerticalBackgroundImageBytes(png);
            row->ResetVerticalImageAltered();
        }
    } catch (const std::exception&) {
        GUI::Messages::SendError(QStringLiteral("Error selecting background image"));
    }
}

void MicTemplates::editButtonAction_Click(const ActionPtr& action)
{
    if (action && Context())
        Context()->Navigate(Views::Common::ActionEditorForm::staticMetaObject, {action->ID()});
}

void MicTemplates::sendAllTemplates_Click()
{
    // Tested before queuing, so a click without a connection or a local system does not even bring
    // up the question.
    if (!ConnectedContext() || !Context() || !Context()->ConfigSystem()->LocalSystem())
        return;
    runQueued([self = QPointer(this)]() -> QCoro::Task<> {
        if (self)
            co_await self->SendAllTemplatesAsync();
    });
}

QCoro::Task<> MicTemplates::SendAllTemplatesAsync()
{
    const QPointer<MicTemplates> self(this);
    // The shared context is held through both waits and can still be asked for its connection
    // state.
    const ContextPtr context = Context();
    Repositories::IConnectedMorvContext* online = ConnectedContext();
    // Repeats the test of the click handler, because the state may have changed between the click
    // and the queued start.
    if (!online || !context || !context->ConfigSystem()->LocalSystem())
        co_return;
    try {
        QCoro::Task<bool> asked = GUI::Messages::UserVerifyAsync(Types::ApplicationStrings::VerifyPushAllTemplates());
        const bool yes = co_await std::move(asked);
        // Tested again after the answer: the connection may have dropped while the question was
        // open.
        if (!yes || !self || !context->Connected())
            co_return;
        GUI::Messages::SendStatus(Types::ApplicationStrings::PushingAllTemplates());
        QCoro::Task<bool> pushed = online->SaveAllMicTemplateBackgroundImagesAsync(true);
        const bool done = co_await std::move(pushed);
        // A failed step has told the operator itself; only a push that went through is reported.
        if (done)
            GUI::Messages::SendStatus(Types::ApplicationStrings::PushTemplatesInitiated());
    } catch (const std::exception&) {
        GUI::Messages::SendError(QStringLiteral("Error pushing templates"));
    }
}

} // namespace Views::Configuration

#include "moc_MicTemplates.cpp"
