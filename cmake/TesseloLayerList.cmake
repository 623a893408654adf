# The layers: each library and program of Tesselo, bottom to top, with what it
# may link directly (USES) and what it must never reach, however indirectly
# (NEVER). A target may include the headers of what it reaches through USES
# and of nothing else. The configure step fails on any other link and on a
# cycle (tesselo_check_layers), and writes the README's layer table from this
# list: a change here is a change to that table too (see the README).

# The platform, on Qt Core alone; its PDF backend draws and finishes the page
# without Qt Gui; its widgets are the real dialogs and the desktop's services.
tesselo_layer(tesselo_platform USES Qt6::Core)
tesselo_layer(tesselo_platform_pdf
    USES tesselo_platform PkgConfig::CAIRO PkgConfig::PANGO PkgConfig::QPDF
    NEVER Qt6::Gui Qt6::Widgets Qt6::DBus tesselo_platform_widgets)
tesselo_layer(tesselo_platform_widgets USES tesselo_platform Qt6::Gui Qt6::Widgets Qt6::Network)

tesselo_layer(tesselo_app USES tesselo_platform nlohmann_json::nlohmann_json)
tesselo_layer(tesselo_record USES tesselo_app nlohmann_json::nlohmann_json)
# The window and the tool both fill the form: Qt Core alone.
tesselo_layer(tesselo_form
    USES tesselo_record
    NEVER Qt6::Gui Qt6::Widgets Qt6::DBus tesselo_platform_pdf tesselo_platform_widgets
          tesselo_pdf tesselo_ui PkgConfig::CAIRO PkgConfig::PANGO PkgConfig::QPDF)
tesselo_layer(tesselo_stockbook USES tesselo_platform Qt6::Core)
tesselo_layer(tesselo_stockbook_pdf USES tesselo_stockbook tesselo_platform_pdf)
# Which entries need a report to the authority: Qt Core alone, for the tool.
tesselo_layer(tesselo_duties
    USES tesselo_stockbook Qt6::Core
    NEVER Qt6::Gui Qt6::Widgets Qt6::Sql tesselo_platform_pdf tesselo_platform_widgets)
tesselo_layer(tesselo_register
    USES tesselo_record tesselo_stockbook tesselo_duties Qt6::Sql tesselo_platform_pdf)
tesselo_layer(tesselo_pdf USES tesselo_record tesselo_platform_pdf)
tesselo_layer(tesselo_receive
    USES tesselo_form tesselo_register tesselo_record tesselo_platform_pdf)
tesselo_layer(tesselo_issue USES tesselo_pdf tesselo_register)
# The reports to the authority: made, drawn and kept without widgets.
tesselo_layer(tesselo_reports
    USES tesselo_register tesselo_duties tesselo_platform_pdf
    NEVER Qt6::Gui Qt6::Widgets tesselo_platform_widgets)
tesselo_layer(tesselo_ui
    USES tesselo_form tesselo_issue tesselo_receive tesselo_stockbook_pdf tesselo_reports
         tesselo_platform_widgets Qt6::Gui Qt6::Widgets)
tesselo_layer(tesselo_cli
    USES tesselo_form tesselo_issue tesselo_receive tesselo_stockbook_pdf tesselo_reports)

tesselo_layer(Tesselo PROGRAM USES tesselo_ui)
# The tool runs without a display.
tesselo_layer(tesselo-certificate PROGRAM
    USES tesselo_cli
    NEVER tesselo_ui tesselo_platform_widgets Qt6::Widgets Qt6::Gui Qt6::DBus Qt6::Network)

# What the tests and the fuzzing harnesses share.
tesselo_layer(tesselo_test_support USES tesselo_record Qt6::Test)
tesselo_layer(tesselo_test_widgets USES tesselo_test_support Qt6::Widgets)
tesselo_layer(tesselo_test_drawing USES tesselo_platform_pdf)
tesselo_layer(tesselo_fuzz_support USES tesselo_app)
