/** Above the weak-key level: which keys it practises, or why it shows the beginner drills instead. */
export function WeakKeysNote({ keyOutputs }: { readonly keyOutputs: readonly string[] }) {
  return (
    <p className="lesson-weak-note" role="status">
      {keyOutputs.length === 0 ? (
        "There is too little typing yet to find your weak keys. Until there is, here are the beginner drills."
      ) : (
        <>
          Practising your weakest keys: <span lang="pwo">{keyOutputs.join(" ")}</span>
        </>
      )}
    </p>
  );
}
