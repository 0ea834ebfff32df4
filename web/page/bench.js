// Times the core in this browser: one PSTH of the default neuron (field and stimulus rebuilt
// each time) and the default experiment, both inside the module and, for the experiment, also
// as the page runs it (in its worker, with the progress messages). The results go into the
// table and, as JSON, into document.body.dataset.results for scripts.
/* global createTessaly */

const core = await createTessaly();

function fastest(times) {
  return Math.min(...times);
}

// The page's worker is started with the page, so a run finds its module ready: the first run
// here (module loaded and compiled in the worker) is its warm-up, the fastest of three more is
// reported.
function experimentsInWorker() {
  const worker = new Worker("experiment-worker.js");
  const neuron = new core.Neuron();
  const parameterValues = neuron.parameterValues();
  neuron.delete();
  const run = () => new Promise((resolve) => {
    const start = performance.now();
    worker.onmessage = (event) => {
      if (event.data.type === "finished" || event.data.type === "refused") resolve(performance.now() - start);
    };
    worker.postMessage({ type: "run", parameterValues });
  });
  return run().then(async (first) => {
    const warm = [await run(), await run(), await run()];
    worker.terminate();
    return [first, fastest(warm)];
  });
}

const results = {};
core.timePsth(3);  // warm-up
results.psthMs = fastest([core.timePsth(10), core.timePsth(10), core.timePsth(10)]);
results.experimentMs = fastest([core.timeExperiment(), core.timeExperiment(), core.timeExperiment()]);
[results.workerStartAndExperimentMs, results.workerExperimentMs] = await experimentsInWorker();

const body = document.querySelector("#results tbody");
for (const [name, value] of Object.entries(results)) {
  const row = body.insertRow();
  row.insertCell().textContent = name;
  row.insertCell().textContent = value.toFixed(2);
}
document.body.dataset.results = JSON.stringify(results);
document.body.dataset.done = "yes";
