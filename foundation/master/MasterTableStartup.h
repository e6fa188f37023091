// The master tables of an app run: sets the data-file cipher from the settings, opens the
// packed content's asset catalog, creates the DataTableManager in the persistent scene
// (its text table reads the built-in file) and requests every table, so each is loaded
// in the first frames. A catalog that cannot be opened is logged; the tables then fail
// to load (logged) and are tried again on their next request.
#pragma once

namespace nk {

class DataTableManager;
class Engine;
struct AppSettings;

DataTableManager& StartMasterTables(Engine& engine, const AppSettings& settings);

}  // namespace nk
