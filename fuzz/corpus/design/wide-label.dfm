object FRMJ6: TFRMJ6
  object Label1: TLabel
    Left = 2147483647
    Width = 1
    AutoSize = False
    Cursor = crHandPoint
    Caption = 'O N'#250'mero'
  end
end
