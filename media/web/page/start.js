// Loads the synthesiser module, then the game, and shows in the page whatever goes wrong.
'use strict';
(() => {
  const status = document.getElementById('status');
  const page = new Page(document.getElementById('frame'), document.getElementById('screen'),
                        document.getElementById('notes'));
  window.lumiettaPage = page;

  const fail = (text) => {
    status.textContent = '';
    page.showMessage('ルミエッタ', 'エラーが起きたため、ゲームを続けられません。\n' + text);
  };
  window.addEventListener('error', (e) => fail(e.message || String(e.error)));
  window.addEventListener('unhandledrejection', (e) => fail(String(e.reason && e.reason.message || e.reason)));

  const load = (src) => new Promise((done, failed) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = done;
    script.onerror = () => failed(new Error(src + ' を読み込めません'));
    document.body.append(script);
  });

  // The synthesiser's prebuilt module takes the global name Module; the game's module has
  // its own (LumiettaGame) and reaches the synthesiser as Module.fluid.
  const fluidReady = new Promise((done) => {
    window.Module = { onRuntimeInitialized: () => done(window.Module) };
  });
  const fluid = load('libfluidsynth-2.3.0.js').then(() => fluidReady).catch((err) => {
    page.note('音楽の部品を読み込めないので、音楽なしで遊びます。（' + err.message + '）');
    return null;
  });

  fluid.then((synth) => load('lumietta.js').then(() => synth)).then((synth) => LumiettaGame({
    page,
    fluid: synth,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => {
      const m = /\((\d+)\/(\d+)\)/.exec(text);
      status.textContent = m ? 'データを読み込み中… ' + Math.round(100 * m[1] / m[2]) + '%' : text ? '読み込み中…' : '';
    },
    onAbort: (what) => fail(String(what)),
  })).then((game) => {
    window.lumietta = game;
    status.textContent = '';
    page.layout();
  }).catch((err) => fail(err && err.message ? err.message : String(err)));
})();
