// What the browser tests read of the compiled glue, under names it keeps: the packaged files
// (whether one is there, its bytes) and the audio contexts. The glue's own names are shortened.
window['FS'] = { 'analyzePath': FS.analyzePath, 'readFile': FS.readFile };
window['AL'] = { 'contexts': AL.contexts };
