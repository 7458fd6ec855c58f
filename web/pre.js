// Runs inside the game's module (emcc --pre-js): the settings folder kept in
// the browser's IndexedDB, read before the game starts and written back
// after every save of the settings file.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("doctor-settings");
  FS.syncfs(true, function (err) {
    if (err) console.error("Settings could not be read from the browser's storage (" + err + "); starting with none");
    removeRunDependency("doctor-settings");
  });
});

(function () {
  var syncing = false, again = false, reported = false;
  Module.doctorSyncSettings = function () {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err && !reported) {
        // One line until a write succeeds again; the game plays on.
        reported = true;
        console.error("Settings could not be kept in the browser's storage (" + err + "); the game plays on");
      } else if (!err) {
        reported = false;
      }
      if (again) {
        again = false;
        Module.doctorSyncSettings();
      }
    });
  };
})();
